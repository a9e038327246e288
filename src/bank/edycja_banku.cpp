/*
 * Builds the window for one bank operation, checks it, writes it to BANK and then offers payments
 * for the documents it names. While the user types, zmianaNumeruDokumentu keeps the number fields
 * and the previewed shares in step with the amount and the account. A save passes state from step
 * to step: ZapiszZmiany marks the number slots that differ from the record, ZapisanoWTransakcji
 * reruns the balances using the date remembered at loading, and PoZapisaniu asks about the marked
 * slots. Record number 0 means a new operation throughout.
 */
#include "bank/edycja_banku.h"

#include "bank/pole_konta_bankowego.h"
#include "bank/pole_numeru_rozrachunku.h"
#include "bank/propozycje_zaplat.h"
#include "bank/saldo_banku.h"
#include "host/ledger/waluta.h"
#include "host/registers/pola_rejestrow.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/dialogi.h"
#include "host/windows/kontrolka.h"
#include "host/windows/pola.h"
#include "payments/nowa_zaplata.h"

namespace {

const char* const TytulNowej = "Wprowadzanie nowej operacji";
// Slot i of this table belongs to numery_[i], propozycje_[i] and zmienione_[i]; loading, comparing
// and saving all pair them by index, so the order must not change.
const std::array<const PoleC*, 5> PolaNumerow = {&NUMER_DOK, &NUMER_DOK2, &NUMER_DOK3, &NUMER_DOK4, &NUMER_DOK5};

// Trimming comes before the cut, so blanks at the edges do not use up the 400 characters.
std::string uwagiDoZapisu(const std::string& uwagi)
{
    return Podciag(Przytnij(uwagi), 0, EdycjaBanku::MaksUwag);
}

}   // namespace

std::shared_ptr<EdycjaBanku> EdycjaBanku::nowy(const std::string& tytul, Okno* rodzic)
{
    auto okno = std::make_shared<EdycjaBanku>();
    okno->init(tytul, rodzic);
    // A window that does not open is dropped here and the caller gets null, so the result has to
    // be tested before use.
    if (!okno->otworz())
        return nullptr;
    return okno;
}

std::shared_ptr<EdycjaBanku> EdycjaBanku::nowy(const std::string& tytul, ObszarRoboczy& obszar, std::int64_t rekord,
                                               Okno* rodzic)
{
    auto okno = std::make_shared<EdycjaBanku>();
    okno->init(tytul, obszar, rekord, rodzic);
    if (!okno->otworz())
        return nullptr;
    return okno;
}

void EdycjaBanku::TworzPola()
{
    WewnetrznyZbior = "BANK";
    // Many operations may share one key, unlike the accounts, whose editor sets this to false.
    KluczPowtarzalny = true;
    Rozmiar_ = {460, 460};
    // Only a new operation gets the column of proposed amounts. Its number fields are 210 wide and
    // end at 340, which leaves room for the amounts from 350; when editing they take the full 310
    // and propozycje_ stays null.
    const bool nowa = Rekord == 0;
    auto& o = drawingArea();

    o.dodaj<Napis>(Pozycja{10, 400}, "Konto");
    konto_ = &o.dodaj<PoleKontaBankowego>(Pozycja{130, 400}, Rozmiar{290, 20});
    konto_->helplink("Konto bankowe firmy, na którym zapisano operację.");
    konto_->ustawEtykiete("Konto");
    o.dodaj<Napis>(Pozycja{10, 370}, "Data");
    data_ = &o.dodaj<PoleDaty>(Pozycja{130, 370});
    data_->helplink("Data operacji bankowej.");
    data_->ustawEtykiete("Data");
    // An operation and the payments it proposes belong to a day.
    data_->wymagane();
    o.dodaj<Napis>(Pozycja{10, 340}, "Opis");
    opis_ = &o.dodaj<PoleTekstowe>(Pozycja{130, 340}, Rozmiar{310, 20}, 50);
    opis_->helplink("Opis operacji; staje się uwagami zapłaty.");
    opis_->ustawEtykiete("Opis");
    o.dodaj<Napis>(Pozycja{10, 310}, "Tytułem");
    tytul_ = &o.dodaj<PoleTekstowe>(Pozycja{130, 310}, Rozmiar{310, 20}, 100);
    tytul_->helplink("Tytuł przelewu.");
    tytul_->ustawEtykiete("Tytułem");
    o.dodaj<Napis>(Pozycja{10, 280}, "Kwota");
    kwota_ = &o.dodaj<PoleZlotowki>(Pozycja{130, 280}, Rozmiar{100, 20}, "zł");
    kwota_->Ustaw(10, 2, true);
    kwota_->helplink("Kwota operacji: dodatnia dla wpływu, ujemna dla wydatku.");
    kwota_->ustawEtykiete("Kwota");
    o.dodaj<Napis>(Pozycja{10, 250}, "Kontrahent");
    kontrahent_ = &o.dodaj<PoleKlienta>(Pozycja{130, 250}, Rozmiar{290, 20});
    kontrahent_->helplink("Kontrahent, od którego lub do którego przyszły pieniądze.");
    kontrahent_->ustawEtykiete("Kontrahent");
    o.dodaj<Napis>(Pozycja{10, 220}, "Zapłata za dokument");
    for (std::size_t i = 0; i < 5; ++i) {
        // The five rows stand at 220, 190, 160, 130 and 100, just above the remarks label at 70.
        const int y = 220 - static_cast<int>(i) * 30;
        auto& n = o.dodaj<PoleNumeruRozrachunku>(Pozycja{130, y}, Rozmiar{nowa ? 210 : 310, 20}, 40);
        n.helplink("Numer dokumentu, za który jest ta operacja.");
        n.ustawEtykiete("Zapłata za dokument");
        n.oKontrahent = kontrahent_;
        // One changed number can alter what is left for the numbers after it, so the whole set is
        // reckoned again, not just this slot.
        n.bZmiana = [this] { zmianaNumeruDokumentu(); };
        // The next number field opens as soon as this one holds a number, so that Tab reaches it.
        n.naPisaniu = [this, i] {
            if (i + 1 < numery_.size() && !Przytnij(numery_[i]->pobierzDana()).empty() && numery_[i]->aktywna())
                numery_[i + 1]->enable();
        };
        numery_[i] = &n;
        if (nowa) {
            auto& p = o.dodaj<PoleZlotowki>(Pozycja{350, y}, Rozmiar{90, 20}, "");
            p.Ustaw(10, 2, true);
            p.helplink("Kwota, jaką zapisanie operacji zaproponuje jako zapłatę za ten dokument.");
            // The amount is for display only. PoZapisaniu never reads it back but reckons the
            // proposal anew from the saved record.
            p.disable();
            propozycje_[i] = &p;
        }
    }
    o.dodaj<Napis>(Pozycja{10, 70}, "Uwagi");
    uwagi_ = &o.dodaj<PoleMemo>(Pozycja{130, 40}, Rozmiar{310, 50});
    uwagi_->helplink("Uwagi do operacji, najwyżej 400 znaków.");
    uwagi_->ustawEtykiete("Uwagi");

    Pole = {data_,  opis_,  kwota_,     numery_[0], kontrahent_, konto_,
            uwagi_, tytul_, numery_[1], numery_[2], numery_[3],  numery_[4]};
    konto_->itemSelected = [this] { zmianaKontaBankowego(); };
    kwota_->bZmiana = [this] { zmianaNumeruDokumentu(); };
    // This call needs all the fields made above, as it reads the account, the contractor and the
    // amount and walks the whole of numery_. With no numbers typed it leaves only the first one
    // enabled, unless the account is in a foreign currency.
    zmianaNumeruDokumentu();
}

void EdycjaBanku::WypelnijPola()
{
    if (Rekord == 0)
        return;
    auto& b = WorkSpace();
    konto_->ustawDana(b[KONTO]);
    // The account of a saved operation is fixed here, so a save has just one account's balances to
    // rerun.
    konto_->disable();
    data_->ustawDana(b[DATA]);
    // The stored date is kept aside because ZapiszZmiany overwrites it in the record before
    // ZapisanoWTransakcji needs it. For a new operation it stays unset.
    dataRekordu_ = b[DATA];
    opis_->ustawDana(b[OPIS]);
    tytul_->ustawDana(b[TYTUL]);
    kwota_->ustawDana(b[KWOTA]);
    kontrahent_->ustawDana(b[NAZWA_SKR]);
    for (std::size_t i = 0; i < 5; ++i)
        numery_[i]->ustawDana(b[*PolaNumerow[i]]);
    uwagi_->ustawDana(Przytnij(b[BANK_UWAGI]));
    // This comes after the numbers are loaded, because which fields are enabled depends on which
    // of them are filled.
    zmianaKontaBankowego();
}

void EdycjaBanku::ustawKonto(const std::string& konto)
{
    konto_->ustawDana(konto);
    konto_->disable();
}

bool EdycjaBanku::walutaObca() const
{
    return Waluta::obca(Przytnij(konto_->cWaluta()));
}

std::array<std::string, 5> EdycjaBanku::numery() const
{
    std::array<std::string, 5> n;
    for (std::size_t i = 0; i < 5; ++i)
        n[i] = numery_[i]->pobierzDana();
    return n;
}

void EdycjaBanku::zmianaKontaBankowego()
{
    if (walutaObca())
        kwota_->ustawSymbol(Przytnij(konto_->cWaluta()));
    zmianaNumeruDokumentu();
}

void EdycjaBanku::zmianaNumeruDokumentu()
{
    if (walutaObca()) {
        for (auto* n : numery_)
            n->disable();
        return;
    }
    const auto ulozone = UlozNumery(numery());
    const std::string kontrahent = Przytnij(kontrahent_->pobierzDana());
    // The preview reckons from the amount with its sign, so an expense shows 0 beside every number.
    Liczba pozostalo = kwota_->pobierzDana();
    // A slot is open while all the slots before it hold a number. With two numbers and three
    // blanks, slots 0, 1 and 2 are enabled and slots 3 and 4 are not.
    bool poprzednieWypelnione = true;
    for (std::size_t i = 0; i < 5; ++i) {
        numery_[i]->ustawDana(ulozone[i]);
        if (poprzednieWypelnione) {
            numery_[i]->enable();
        } else {
            numery_[i]->disable();
        }
        poprzednieWypelnione = poprzednieWypelnione && !Przytnij(ulozone[i]).empty();
        // When editing there is no amount to show, but the enabling above still has to run, so the
        // loop goes on instead of stopping.
        if (Rekord != 0 || !propozycje_[i])
            continue;
        // The amount stays at its default when the number or contractor is blank, nothing is left
        // to share out, or no document is found. Writing it anyway clears a proposal shown
        // earlier.
        Liczba proponowana;
        if (!Przytnij(ulozone[i]).empty() && !kontrahent.empty() && pozostalo.znak() > 0)
            if (const auto dokument = ZnajdzDokumentOperacji(kontrahent, ulozone[i], BiezacyRokKsiegowy())) {
                // Documents are served in slot order. If 500 came in and the first document takes
                // 300, the second is reckoned from the remaining 200.
                proponowana = ProponowanaKwota(dokument->klucz, pozostalo);
                pozostalo -= proponowana;
            }
        propozycje_[i]->ustawDana(proponowana);
    }
}

bool EdycjaBanku::SaZmiany()
{
    auto& b = WorkSpace();
    if (Rekord == 0) {
        // For a new operation the account and the date alone do not count as a change; the account
        // may have been preset by ustawKonto without the user typing anything.
        bool jest = !kwota_->pobierzDana().zero() || !opis_->pusta() || !tytul_->pusta() || !kontrahent_->pusta()
                    || !Przytnij(uwagi_->pobierzDana()).empty();
        for (auto* n : numery_)
            jest = jest || !Przytnij(n->pobierzDana()).empty();
        return jest;
    }
    // Texts are compared trimmed, so padding in the stored fields does not pass for an edit.
    bool rozne = b[DATA] != data_->pobierzDana() || b[KWOTA] != kwota_->pobierzDana()
                 || Przytnij(b[OPIS]) != Przytnij(opis_->pobierzDana())
                 || Przytnij(b[NAZWA_SKR]) != Przytnij(kontrahent_->pobierzDana())
                 || Przytnij(b[KONTO]) != Przytnij(konto_->pobierzDana())
                 || Przytnij(b[BANK_UWAGI]) != Przytnij(uwagi_->pobierzDana())
                 || Przytnij(b[TYTUL]) != Przytnij(tytul_->pobierzDana());
    for (std::size_t i = 0; i < 5; ++i)
        rozne = rozne || Przytnij(b[*PolaNumerow[i]]) != Przytnij(numery_[i]->pobierzDana());
    return rozne;
}

bool EdycjaBanku::PolaWypelnione()
{
    const Data data = data_->pobierzDana();
    // A date outside the accounting year is only questioned, not refused: yes carries on to the
    // remaining checks, no returns the user to the date.
    if (data.rok() != RokKsiegowy()
        && !Pytanie("Dokument może zostać wystawiony jedynie w obecnym roku księgowym " + std::to_string(RokKsiegowy())
                    + ".\r\n\r\nCzy mimo to chcesz kontynuować?")) {
        data_->setInputFocus();
        return false;
    }
    if (kwota_->pobierzDana().zero()) {
        NieprawidlowePole("Proszę podać kwotę różną od zera", *kwota_);
        return false;
    }
    // A document is looked up by contractor and number together, so a number without a contractor
    // could never be matched. An operation with neither is accepted.
    bool numer = false;
    for (auto* n : numery_)
        numer = numer || !Przytnij(n->pobierzDana()).empty();
    if (numer && Przytnij(kontrahent_->pobierzDana()).empty()) {
        NieprawidlowePole("Proszę wypełnić pole kontrahenta", *kontrahent_);
        return false;
    }
    return true;
}

bool EdycjaBanku::SprawdzWTransakcji()
{
    // The account was there when it was chosen; an operation under a number that no account has
    // would belong to no register.
    const std::string konto = Przytnij(konto_->pobierzDana());
    if (konto.empty() || XQL("FROM KONTAB WHERE KONTO={1}", {Wartosc(konto)}))
        return true;
    NieprawidlowePoleWTransakcji("Konto bankowe " + konto
                                     + " nie istnieje: zostało w międzyczasie usunięte na innym stanowisku. Operacja "
                                       "nie została zapisana.",
                                 *konto_);
    return false;
}

void EdycjaBanku::ZapiszZmiany()
{
    // The base has locked the record, or appended a blank one; it writes it after this.
    auto& b = WorkSpace();
    // This must run before the writes below, after which the record would equal the fields and no
    // slot would look changed. If the record holds FV/1 and the fields hold FV/1 and FV/2, only
    // slot 1 is marked. In a newly appended blank record every filled slot is.
    for (std::size_t i = 0; i < 5; ++i)
        zmienione_[i] = Przytnij(b[*PolaNumerow[i]]) != Przytnij(numery_[i]->pobierzDana());
    b.ustaw(KONTO, Przytnij(konto_->pobierzDana()));
    b.ustaw(DATA, data_->pobierzDana());
    b.ustaw(OPIS, opis_->pobierzDana());
    b.ustaw(TYTUL, tytul_->pobierzDana());
    b.ustaw(KWOTA, kwota_->pobierzDana());
    b.ustaw(NAZWA_SKR, kontrahent_->pobierzDana());
    for (std::size_t i = 0; i < 5; ++i)
        b.ustaw(*PolaNumerow[i], numery_[i]->pobierzDana());
    b.ustaw(BANK_UWAGI, uwagiDoZapisu(uwagi_->pobierzDana()));
}

void EdycjaBanku::ZapisanoWTransakcji()
{
    const Data teraz = data_->pobierzDana();
    // Balances before the earlier date cannot change. An operation moved from 10 March to 5 March
    // is rerun from 5 March, and so is one moved from 5 to 10 March, because the days between lose
    // it.
    PrzeliczSaldaBanku(Przytnij(konto_->pobierzDana()), dataRekordu_ ? std::min(*dataRekordu_, teraz) : teraz);
}

void EdycjaBanku::PoZapisaniu()
{
    const std::string kontrahent = Przytnij(kontrahent_->pobierzDana());
    if (kontrahent.empty() || walutaObca())
        return;
    auto& b = WorkSpace();
    // The date, description and amount are copied out before the loop, since the payment windows
    // it opens may move the work area.
    const Data data = b[DATA];
    const std::string opis = b[OPIS];
    const Liczba kwota = b[KWOTA];
    // An expense pays like an income.
    Liczba pozostalo = kwota.znak() < 0 ? -kwota : kwota;
    for (std::size_t i = 0; i < 5; ++i) {
        // Unchanged numbers are passed over, so correcting only the description of a saved
        // operation does not offer its payments again.
        if (!zmienione_[i])
            continue;
        const std::string numer = Przytnij(b[*PolaNumerow[i]]);
        const auto dokument = ZnajdzDokumentOperacji(kontrahent, numer, BiezacyRokKsiegowy());
        // A number with no matching document takes nothing from the remainder.
        if (!dokument)
            continue;
        // An expense of -500 starts from 500. If the first proposal of 300 is accepted, the next
        // is reckoned from 200; if it is declined, the next still has the whole 500.
        const Liczba proponowana = ProponowanaKwota(dokument->klucz, pozostalo);
        // The amount as the fields show it, in the document's currency that the payment takes.
        if (!Pytanie("Czy chcesz wprowadzić zapłatę za dokument " + numer + " w kwocie "
                     + Waluta::kwota(proponowana, dokument->waluta) + "?"))
            continue;
        const KluczDokumentu& k = dokument->klucz;
        auto okno = NowaZaplata::nowy(k.nazwaSkr, k.numerDok, k.dataDok, k.rok, this);
        if (okno->otwarte()) {
            okno->ustawDateZaplaty(data);
            okno->ustawFormePlatnosci("przelew");
            okno->ustawKwote(proponowana);
            okno->ustawUwagi(opis);
            EventLoop(*okno);
        }
        // The remainder falls by the proposal, whatever the payment window stored.
        pozostalo -= proponowana;
        // The area returns to this operation because the next pass reads its number from the
        // current record.
        WorkSpace().idzDo(Rekord);
    }
}

// The descriptor is built on the first call and the same pointer is returned afterwards. Its maker
// opens a new, empty operation with no parent window.
const OpisKlasy* EDYCJABANKU()
{
    static const OpisKlasy opis{"EdycjaBanku", nullptr,
                                [] { return std::static_pointer_cast<Obiekt>(EdycjaBanku::nowy(TytulNowej)); }};
    return &opis;
}
