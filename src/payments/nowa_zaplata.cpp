/*
 * Enters a payment for one booked document and leads the user through what follows from it. nowy
 * sets the key, init reads the document and fills the fields, and OK runs zapiszZmiany, which
 * checks, asks and writes the payment in a transaction. The payment form then decides whether a
 * transfer or a cash document comes next; these paths all end in wprowadzanieRoznicyKursowej,
 * which closes the window or leaves that to the exchange difference entry. nWartosc and nZaplacono
 * hold the figures the user was shown, and a write goes through only while they still match.
 * rozlicz pays off a document's remainder with no window at all.
 */
#include "payments/nowa_zaplata.h"

#include "cash/edycja_kasy.h"
#include "common/przelew_dokumentu.h"
#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/stawki_vat.h"
#include "host/ledger/waluta.h"
#include "host/registers/edycja_przelewu.h"
#include "host/registers/rejestr_kontrahentow.h"
#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/tables/transakcja.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/dialogi.h"
#include "host/windows/przegladarka.h"
#include "payments/rozliczenie_wszystkich.h"
#include "payments/roznice_kursowe.h"

namespace {

// Amounts are compared as the fields show them, to the grosz.
Liczba R(const Liczba& x)
{
    // The sign is dropped as well, so documents with negative amounts compare by size: -120.00 and
    // 120.00 both give 120.00.
    return Zaokraglij(x.bezwzgledna());
}

}   // namespace

std::shared_ptr<NowaZaplata> NowaZaplata::nowy(const std::string& nazwaSkr, const std::string& numerDok,
                                               const Data& dataDok, std::optional<Rok> rok, Okno* rodzic)
{
    // The key must be set before init, which reads the document by it. The pointer returned is not
    // null even when init returned false, so it does not tell whether the window opened.
    auto okno = std::make_shared<NowaZaplata>();
    okno->klucz_ = KluczDokumentu{nazwaSkr, numerDok, dataDok, rok.value_or(BiezacyRokKsiegowy())};
    okno->init(rodzic);
    return okno;
}

// Returns false in two cases: the document is not booked, when no window has been made yet, or the
// user declines to pay a document already paid in full, when the half-built window is destroyed.
bool NowaZaplata::init(Okno* rodzic)
{
    {
        // The query lives only inside this block; what the later steps need from the document is
        // kept in members.
        const auto dokument = XQLDOKUMENTKSIEGOWY(*klucz_);
        if (!dokument) {
            Niepowodzenie("Nie można wprowadzić zapłaty dla niezaksięgowanej faktury.");
            return false;
        }
        dTerminP = dokument[TERMIN_P];
        cFormaP = dokument[FORMA_P];
        nRozlTyp = TypRozrachunkuZ(dokument[ROZL_TYP]);
        cWaluta = dokument[WALUTA];
        nKurs = dokument[KURS];
        cTabela = dokument[TABELA];
        dTabela = dokument[TABELA_D];
        nTypFakt = static_cast<int>(dokument[TYP_FAKT].calkowita());
    }
    nVAT = StawkiVat::FieldTotalVAT(*klucz_);

    wierszeWalut_ = Waluta::obca(cWaluta);
    // The currency rows of a foreign document take 60 more in height: 260 against 200.
    OknoModalne::init({660, (wierszeWalut_ ? 225 : 165) + 35}, "Wprowadzenie nowej zapłaty", rodzic);
    zbudujPola(true, [this] { rejestrKontrahentowWybierz(); });
    if (!wypelnijPola()) {
        destroy();
        return false;
    }
    polaczZdarzenia();
    // These blocks are set after wypelnijPola, so none of them runs while the fields get their
    // first values.
    Pole.dataZaplaty->dataZmieniona = [this] { zmianaDaty(); };
    Pole.kwota->bZmiana = [this] { zmianaKwoty(); };
    Pole.forma->itemSelected = [this] {
        // A form that settles the whole puts the remainder in the amount: a value of 500 with 200
        // paid gives 300. zmianaKwoty is called here so that the exchange difference follows the
        // new amount.
        if (Pole.forma->rozliczCalosc()) {
            Pole.kwota->ustawDana(Pole.wartosc->pobierzDana() - Pole.zaplacono->pobierzDana());
            zmianaKwoty();
        }
    };
    zbudujPrzyciski("Naciśnij jeśli chcesz wprowadzić zapłatę", "Naciśnij jeśli chcesz zrezygnować z zapłaty");
    show();
    // A foreign document's payment is reckoned at once at the rate of the day before the
    // payment date, over the window shown: a day with no rate is said so there.
    zmianaWaluty(true);
    return true;
}

// Fills the fields with figures in the document's currency. False means only that nothing was left
// to pay and the user chose not to go on.
bool NowaZaplata::wypelnijPola()
{
    const auto kwoty = FunkcjeRozliczenia::kwotyDokumentuWWalucie(*klucz_);
    const Liczba wartosc = kwoty.wartosc.liczba();
    const Liczba zaplacono = kwoty.zaplacono.liczba();
    // The remainder can be negative: a value of 1000 with 1200 paid gives -200, which is offered
    // as the amount without the question below. The question comes only at exactly zero.
    const Liczba reszta = wartosc - zaplacono;
    if (reszta.zero()
        && !Pytanie("Faktura " + Przytnij(klucz_->numerDok) + " kontrahenta " + Przytnij(klucz_->nazwaSkr) + " z dnia "
                    + klucz_->dataDok.tekst() + " w roku " + std::to_string(klucz_->rok.numer())
                    + " została już zapłacona w całości. Czy chcesz pomimo to wprowadzić zapłatę?"))
        return false;
    Pole.numer->ustawDana(klucz_->numerDok);
    Pole.kontrahent->ustawDana(klucz_->nazwaSkr);
    Pole.dataZaplaty->ustawDana(Dzisiaj());
    Pole.terminZaplaty->ustawDana(dTerminP);
    Pole.kwota->ustawDana(reszta);
    Pole.zaplacono->ustawDana(zaplacono);
    Pole.wartosc->ustawDana(wartosc);
    // Kept beside the fields as the figures the user decides on; zapiszZaplate compares them with
    // the ledger before it writes.
    nWartosc = wartosc;
    nZaplacono = zaplacono;
    Pole.forma->ustawDana(cFormaP);
    if (obca())
        Pole.waluta->ustawDana(cWaluta);
    ustawWalutyDokumentu();
    return true;
}

// This and the three setters below replace what init put in the fields, so they may be called only
// after it. They write the field alone; polaWypelnione brings the currency rows in line at OK at
// the latest.
void NowaZaplata::ustawDateZaplaty(const Data& data)
{
    Pole.dataZaplaty->ustawDana(data);
}

void NowaZaplata::ustawKwote(const Liczba& kwota)
{
    Pole.kwota->ustawDana(kwota);
}

void NowaZaplata::ustawFormePlatnosci(const std::string& forma)
{
    Pole.forma->ustawDana(forma);
}

void NowaZaplata::ustawUwagi(const std::string& uwagi)
{
    Pole.uwagi->ustawDana(uwagi);
}

// The checks run from the fields themselves, through the currency pair, to the questions about the
// amount. Each refusal returns false with the window left open, so the user can correct the entry.
bool NowaZaplata::polaWypelnione()
{
    // A key presses OK without leaving the field typed in: the currency rows and the difference
    // are brought to what the fields hold, so that what is checked, stored and posted is shown.
    zmianaWaluty();
    if (!polaPoprawne())
        return false;
    if (obca() && !RozniceKursowe::waliduj(Pole.walutaDokumentu->pobierzDana(), Pole.waluta->pobierzDana())) {
        Pole.waluta->setInputFocus();
        return false;
    }
    const Liczba kwota = Pole.kwota->pobierzDana();
    const Liczba zaplacono = Pole.zaplacono->pobierzDana();
    const Liczba wartosc = Pole.wartosc->pobierzDana();
    // Asks only when this payment is the one that passes the value: 800 paid of 1000 and an amount
    // of 300 warns of 100 too much. Consent returns at once, without the second question. A
    // document overpaid before goes on to the test below.
    if (R(kwota + zaplacono) > R(wartosc) && !(R(zaplacono) > R(wartosc))) {
        if (!Pytanie("Uwaga! Wprowadzenie tak zdefiniowanej zapłaty będzie oznaczała wprowadzeniu nadpłaty w kwocie "
                     + (R(kwota + zaplacono) - R(wartosc)).tekst() + ". Czy mimo to chcesz kontynuować?")) {
            Pole.kwota->setInputFocus();
            return false;
        }
        return true;
    }
    // A payment that does not bring the paid amount closer to the value.
    if (R(zaplacono + kwota - wartosc) >= R(zaplacono - wartosc)
        && !Pytanie("Nieprawidłowo wprowadzona kwota zapłaty. Czy mimo to chcesz kontynuować?")) {
        Pole.kwota->setInputFocus();
        return false;
    }
    return true;
}

void NowaZaplata::zapiszZmiany()
{
    // Once the payment is written, OK is done with: a second press would pay twice.
    if (lZapisano || zamkniete())
        return;
    // The checks and questions go by the figures shown; when the write finds that another
    // workstation changed them, the window shows them as they are now and they come again.
    for (;;) {
        // A failed check leaves the window open for correction, while a "no" to the question below
        // gives up the whole payment and closes it.
        if (!polaWypelnione())
            return;
        if (!Pytanie("Czy chcesz wprowadzić nową zapłatę?")) {
            lAnuluj = true;
            destroy();
            return;
        }
        const Zapis zapis = zapiszZaplate();
        if (zapis == Zapis::Nieudana)
            return;
        // Zmieniona falls through to another turn of the loop, with the refreshed figures already
        // in the fields.
        if (zapis == Zapis::Zapisana)
            break;
    }
    // Raised before any follow-up window opens: anulujZmiany and a repeated OK both stop on it,
    // and poZamknieciu hands the amount to bNaOK only when it is set.
    lZapisano = true;
    przyciskOK_->disable();
    przyciskAnuluj_->disable();

    // The transfer is optional and asked about, the cash document is opened without asking, and
    // other forms go straight to the exchange difference. Each branch must end there, since the
    // buttons no longer close the window.
    switch (Pole.forma->dokument()) {
    case DokumentFormyZaplaty::Przelew:
        if (Pytanie("Czy chcesz teraz wprowadzić przelew?"))
            wprowadzPrzelew();
        else
            wprowadzanieRoznicyKursowej();
        break;
    case DokumentFormyZaplaty::Kasa:
        wprowadzDokumentKasowy();
        break;
    default:
        wprowadzanieRoznicyKursowej();
        break;
    }
}

// Zapisana means written and committed, Nieudana that the user has been told of an error and the
// entry stops, Zmieniona that the ledger moved on and the checks must be repeated.
NowaZaplata::Zapis NowaZaplata::zapiszZaplate()
{
    Zaplata zaplata{.data = Pole.dataZaplaty->pobierzDana(),
                    .kwota = Pole.kwota->pobierzDana(),
                    .forma = Pole.forma->pobierzDana(),
                    .uwagi = Pole.uwagi->pobierzDana()};
    // Currency, rate and table are filled only when both the document and the payment's currency
    // field are foreign; otherwise they keep their defaults.
    if (obca() && Waluta::obca(Pole.walutaDokumentu->pobierzDana())) {
        zaplata.waluta = Pole.walutaDokumentu->pobierzDana();
        zaplata.kurs = Pole.kurs->pobierzDana();
        zaplata.tabela = Pole.kurs->tabela();
        zaplata.tabelaData = Pole.kurs->dataTabeli();
    }
    // Declared outside the try block because the messages after it need what was read inside the
    // transaction.
    bool zaksiegowany = true;
    Liczba wartosc;
    Liczba zaplacono;
    try {
        // The check that the document is still booked, the reading of the figures and the write
        // share one transaction, so the payment is added to the same state that was compared.
        // Leaving the block without zatwierdz writes nothing.
        Transakcja transakcja;
        zaksiegowany = static_cast<bool>(XQLDOKUMENTKSIEGOWY(*klucz_));
        const auto kwoty = FunkcjeRozliczenia::kwotyDokumentuWWalucie(*klucz_);
        wartosc = kwoty.wartosc.liczba();
        zaplacono = kwoty.zaplacono.liczba();
        // Written only on the figures the user was asked about; otherwise rolled back here.
        if (zaksiegowany && wartosc == nWartosc && zaplacono == nZaplacono) {
            ZapisZaplat::dopisz(*klucz_, zaplata);
            transakcja.zatwierdz();
            return Zapis::Zapisana;
        }
    } catch (const std::exception& blad) {
        Niepowodzenie(std::string("Nie udało się zapisać zapłaty: ") + blad.what());
        return Zapis::Nieudana;
    }
    if (!zaksiegowany) {
        Niepowodzenie("Nie można wprowadzić zapłaty dla niezaksięgowanej faktury.");
        return Zapis::Nieudana;
    }
    // The paid amount is always named, even when only the value changed; the value is added only
    // when it differs.
    std::string zmiany = "dotychczas zapłacono " + zaplacono.polski() + " (było " + nZaplacono.polski() + ")";
    if (wartosc != nWartosc)
        zmiany += ", wartość rozrachunku " + wartosc.polski() + " (było " + nWartosc.polski() + ")";
    // The new figures become the ones to compare with next time; without this every further
    // attempt would report the same change again. The amount typed by the user is left as it is.
    nWartosc = wartosc;
    nZaplacono = zaplacono;
    Pole.zaplacono->ustawDana(zaplacono);
    Pole.wartosc->ustawDana(wartosc);
    Powiadomienie("Dokument " + Przytnij(klucz_->numerDok) + " kontrahenta " + Przytnij(klucz_->nazwaSkr)
                  + " został w międzyczasie zmieniony na innym stanowisku: " + zmiany
                  + ". Zapłata nie została jeszcze wprowadzona.");
    return Zapis::Zmieniona;
}

namespace {

// A follow-up document the user went for was not made: the payment is written all the same.
void bezDokumentu(const std::string& jakiego)
{
    Powiadomienie("Zapłata została zapisana bez " + jakiego + ".");
}

// Set as the editor's bPoZapisie: the flag tells its bNaKoniec whether the document was saved.
std::shared_ptr<bool> flagaZapisu(OknoEdycji& edytor)
{
    // Shared because both of the editor's blocks use the flag after this function has returned.
    auto zapisano = std::make_shared<bool>(false);
    edytor.bPoZapisie = [zapisano] { *zapisano = true; };
    return zapisano;
}

}   // namespace

void NowaZaplata::wprowadzPrzelew()
{
    // The block holding self keeps this window alive until the transfer editor has finished.
    auto self = std::static_pointer_cast<NowaZaplata>(shared_from_this());
    auto przelew = EdycjaPrzelewu::nowy("Wprowadzanie nowego przelewu", this);
    if (!przelew) {
        bezDokumentu("przelewu");
        return wprowadzanieRoznicyKursowej();
    }
    UstawPrzelewDokumentu(*przelew, {.rozlTyp = nRozlTyp,
                                     .nazwaSkr = klucz_->nazwaSkr,
                                     .numerDok = klucz_->numerDok,
                                     .kwota = kwotaPrzelewu(),
                                     .vat = nVAT,
                                     .typFakt = nTypFakt});
    // The capture also sets the editor's bPoZapisie through flagaZapisu. Saved or abandoned, the
    // editor leads on to the exchange difference; only the message depends on the flag.
    przelew->bNaKoniec = [self, zapisano = flagaZapisu(*przelew)] {
        if (!*zapisano)
            bezDokumentu("przelewu");
        self->wprowadzanieRoznicyKursowej();
    };
}

Kwota NowaZaplata::kwotaZaplaty() const
{
    return {Pole.kwota->pobierzDana(), cWaluta};
}

// True for a foreign document whose payment was made in złoty; a document in złoty gives false.
bool NowaZaplata::wZlotych() const
{
    return obca() && Waluta::krajowa(Pole.waluta->pobierzDana());
}

// A foreign document paid in złoty takes the złoty field as it stands, so the sum is the one the
// user saw. Otherwise the amount is converted, at the rate field for a foreign document and with
// an empty rate for a home one.
Kwota NowaZaplata::kwotaWZlotych() const
{
    if (wZlotych())
        return Kwota::zl(Pole.kwotaPln->pobierzDana());
    return kwotaZaplaty().wZlotych(obca() ? Pole.kurs->pobierzDana() : Liczba());
}

// Unlike the cash document, the transfer goes out in złoty only when the payment was made in
// złoty; otherwise it keeps the document's currency.
Kwota NowaZaplata::kwotaPrzelewu() const
{
    return wZlotych() ? kwotaWZlotych() : kwotaZaplaty();
}

void NowaZaplata::wprowadzDokumentKasowy()
{
    auto self = std::static_pointer_cast<NowaZaplata>(shared_from_this());
    auto kasa = EdycjaKasy::nowy("Wprowadzanie nowego dokumentu kasowego", this);
    if (!kasa) {
        bezDokumentu("dokumentu kasowego");
        return wprowadzanieRoznicyKursowej();
    }
    // The till holds złoty: the cash document carries the złoty that moved, not the amount in
    // the document's currency.
    kasa->ustawKwote(kwotaWZlotych().liczba());
    kasa->ustawUwagi(Pole.uwagi->pobierzDana());
    kasa->ustawKontrahenta(klucz_->nazwaSkr);
    kasa->ustawNumerDokumentu(klucz_->numerDok);
    kasa->ustawDateDokumentu(klucz_->dataDok);
    // The money moved on the payment's day, which need not be today.
    kasa->ustawDate(Pole.dataZaplaty->pobierzDana());
    // A receivable brings money into the till and gets KP; any other settlement type takes money
    // out and gets KW.
    kasa->ustawSymbol(nRozlTyp == TypRozrachunku::Naleznosc ? "KP" : "KW");
    kasa->bNaKoniec = [self, zapisano = flagaZapisu(*kasa)] {
        if (!*zapisano)
            bezDokumentu("dokumentu kasowego");
        self->wprowadzanieRoznicyKursowej();
    };
}

// The last step of every path after the write. A home-currency document counts as having no
// difference, and with none the window closes at once.
void NowaZaplata::wprowadzanieRoznicyKursowej()
{
    // The editors call this from their closing blocks, when this window may already be gone.
    if (zamkniete())
        return;
    const Liczba roznica = obca() ? Pole.roznica->pobierzDana() : Liczba();
    if (roznica.zero())
        return destroy();
    auto self = std::static_pointer_cast<NowaZaplata>(shared_from_this());
    // The first block closes this window when the entry is over; the second only tells the user
    // that the payment stays without the accounting document. Holding self keeps the window and
    // its fields alive until then.
    RozniceKursowe::wprowadz(
        klucz_->numerDok, nRozlTyp, Pole.dataZaplaty->pobierzDana(), roznica, Pole.walutaDokumentu->pobierzDana(),
        Pole.kursDokumentu->pobierzDana(), Pole.waluta->pobierzDana(), Pole.kurs->pobierzDana(),
        Pole.kwota->pobierzDana(), Pole.kwotaPln->pobierzDana(), [self] { self->destroy(); },
        [] { bezDokumentu("dowodu księgowego różnicy kursowej"); });
}

void NowaZaplata::anulujZmiany()
{
    // After the payment is written the window closes by its follow-up only.
    if (lZapisano)
        return;
    if (Pytanie("Czy chcesz anulować wprowadzanie nowej zapłaty?")) {
        lAnuluj = true;
        destroy();
    }
}

void NowaZaplata::zmianaDaty()
{
    // The rate depends on the payment date, so it is brought up to date first and the difference
    // is then reckoned from it.
    zmianaWaluty(true);
    obliczRozniceKursowe();
}

void NowaZaplata::zmianaKwoty()
{
    obliczRozniceKursowe();
}

void NowaZaplata::poZamknieciu()
{
    // The blocks run once and are let go, so that nothing they hold keeps this window alive.
    auto naOK = std::move(bNaOK);
    auto naKoniec = std::move(bNaKoniec);
    bNaOK = nullptr;
    bNaKoniec = nullptr;
    // bNaOK runs only for a payment that was written, and before bNaKoniec, which runs however the
    // window was closed.
    if (lZapisano && !lAnuluj && naOK)
        naOK(Pole.kwota->pobierzDana());
    if (naKoniec)
        naKoniec();
}

bool NowaZaplata::rejestrKontrahentowWybierz()
{
    const std::string nip = Pole.kontrahent->cNip();
    if (Przytnij(nip).empty()) {
        Niepowodzenie("Kontrahent nie ma wprowadzonego numeru NIP");
        return false;
    }
    // An empty prefix is taken as a Polish number; any other prefix than PL is refused before the
    // register is asked.
    const std::string kod = Przytnij(Pole.kontrahent->cNipKod());
    if (!kod.empty() && kod != "PL") {
        Niepowodzenie("Pobieranie danych z Wykazu Podatników nie jest obsługiwane dla kodów NIP " + kod);
        return false;
    }
    return RejestrKontrahentow::wybierz("NIP", nip, [](const WpisRejestru& wpis) { pokazKonta(wpis); },
                                        {ZrodloRejestru::WykazPodatnikow});
}

void NowaZaplata::pokazKonta(const WpisRejestru& wpis)
{
    if (Przytnij(wpis.konto).empty())
        return;
    std::vector<std::string> konta;
    // The register gives the accounts as one text separated by commas; "A, B" becomes two rows,
    // "A" and "B", with the blanks trimmed.
    for (const auto& kawalek : ASplit(wpis.konto, ","))
        konta.push_back(Przytnij(kawalek));

    auto okno = std::make_shared<OknoModalne>();
    okno->init({500, 380}, "Konta bankowe kontrahenta znajdujące się w Wykazie Podatników");
    auto& o = okno->drawingArea();
    const Rozmiar r = okno->drawingAreaCurrentSize();
    auto& lista = o.dodaj<Przegladarka>(Pozycja{10, 45}, Rozmiar{r.szerokosc - 20, r.wysokosc - 55});
    // The blocks hold konta and okno by reference, both locals of this function. They depend on
    // EventLoop below keeping the function running while the window is open.
    lista.addColumn([&konta](std::size_t i) { return Wartosc(konta[i]); }, 20, "Numer konta", Typ::Tekst);
    lista.liczba = [&konta] { return konta.size(); };
    lista.itemSelected = [&okno] { okno->destroy(); };
    lista.create();
    lista.przeskalujProporcjonalnie();
    auto& ok = o.dodaj<Przycisk>(Pozycja{(r.szerokosc - 100) / 2, 10}, Rozmiar{100, 25}, "OK", 9);
    ok.activate = [&okno] { okno->destroy(); };
    okno->show();
    lista.refreshAll();
    lista.setInputFocus();
    EventLoop(*okno);
}

// Writes a payment for the whole remainder, dated today, with no questions and no follow-up
// documents. False means the document is not booked or has nothing left to settle, and nothing is
// written.
bool NowaZaplata::rozlicz(const KluczDokumentu& klucz)
{
    const KluczDokumentu& dokumentu = klucz;
    // Opened before the first read, so that the remainder and the payment made from it belong to
    // one transaction. The early returns leave it uncommitted.
    Transakcja transakcja;
    Zaplata zaplata;
    zaplata.data = Dzisiaj();
    {
        const auto dokument = XQLDOKUMENTKSIEGOWY(dokumentu);
        if (!dokument)
            return false;
        zaplata.forma = dokument[FORMA_P];
        // A home-currency document's payment names no currency and no rate.
        if (Waluta::obca(dokument[WALUTA])) {
            zaplata.waluta = dokument[WALUTA];
            // The rate is the document's own, not one looked up for the payment date as in the
            // window.
            zaplata.kurs = dokument[KURS];
        }
    }

    // The remainder in the document's currency, as KWOTA holds it; an overpaid document gets a
    // negative payment that brings it back to its value.
    const auto kwoty = FunkcjeRozliczenia::kwotyDokumentuWWalucie(dokumentu);
    zaplata.kwota = (kwoty.wartosc - kwoty.zaplacono).liczba();
    if (zaplata.kwota.zero())
        return false;

    ZapisZaplat::dopisz(dokumentu, zaplata);
    transakcja.zatwierdz();
    return true;
}

int NowaZaplata::rozliczWszystkie(const std::vector<KluczDokumentu>& klucze)
{
    return RozliczenieWszystkich::rozlicz(klucze);
}

const OpisKlasy* NOWAZAPLATA()
{
    // Built on the first call and shared by later ones. Its factory makes a window without a key,
    // on which init has not run; a usable one comes from nowy.
    static const OpisKlasy opis{
        "NowaZaplata",
        nullptr,
        [] { return std::make_shared<NowaZaplata>(); },
        {},
        "Zapłatę wprowadza się za wskazany dokument: z terminarzy, z okna Rozrachunki → Rozrachunki z kontrahentami, z "
        "historii rozrachunków albo z okna Zapłaty → Zestawienie zapłat dla dokumentów."};
    return &opis;
}
