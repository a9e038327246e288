/*
 * Edits one of the firm's bank accounts in KONTAB and carries its changes over to the records that
 * name it. The number is tested before the save and again inside its transaction. ZapiszZmiany
 * keeps the number it overwrites in staryNumer_, and the two later steps depend on it:
 * ZapisanoWTransakcji moves the bank operations and the firm's default within the transaction,
 * while PoZapisaniu asks about contractors and stock documents afterwards. An empty staryNumer_
 * marks a new account, which has nothing to carry over.
 */
#include "bank/edycja_konta_bankowego.h"

#include "bank/plan_kont_bankowych.h"
#include "bank/saldo_banku.h"
#include "host/registers/firma.h"
#include "host/registers/pola_rejestrow.h"
#include "host/tables/enumerator_rekordow.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"
#include "host/windows/kontrolka.h"
#include "host/windows/okno_oczekiwania.h"
#include "host/windows/pola.h"

namespace {

// Blanks at the end are ignored, so a padded field matches a trimmed one. Spacing inside the
// number still counts: "12 3456" does not match "123456".
bool pasuje(const std::string& numer, const std::string& stary)
{
    return PrzytnijPrawo(numer) == PrzytnijPrawo(stary);
}

const char* const Pytanie2 = "Czy chcesz zmienić konto bankowe także dla nich?";
const char* const NumerZajety = "Konto bankowe o tym numerze już istnieje.";

void zmienKontrahentow(const std::string& stary, const std::string& bank, const std::string& swift,
                       const std::string& konto)
{
    // The first pass reads just the account number and stops at the first match, so the user is
    // asked only when there is something to change. The block around it ends the waiting notice
    // before the question appears.
    bool jest = false;
    {
        OknoOczekiwania czekaj("Trwa sprawdzanie kontrahentów");
        auto k = OtworzZbior("KLIENT");
        k.czytajTylkoPola(P_KONTO);
        for (bool r = k.idzNaPoczatek(); r && !jest; r = k.pomin())
            jest = pasuje(k[P_KONTO], stary);
    }
    if (!jest
        || !Pytanie("W bazie danych są kontrahenci, którzy mieli przypisane to konto do płatności.\r\n"
                    + std::string(Pytanie2)))
        return;
    OknoOczekiwania czekaj("Trwa aktualizacja kontrahentów");
    // The table is opened again without the one-field limit, because three fields are now written.
    auto k = OtworzZbior("KLIENT");
    for (bool r = k.idzNaPoczatek(); r; r = k.pomin()) {
        // A contractor whose record cannot be locked is passed over and keeps the old account,
        // while the pass goes on to the others.
        if (!pasuje(k[P_KONTO], stary) || !k.RecLock())
            continue;
        k.ustaw(P_BANK, bank);
        k.ustaw(P_SWIFT, swift);
        k.ustaw(P_KONTO, konto);
        k.RecUnlock();
    }
    k.ZamknijZbior();
}

void zmienDokumenty(const std::string& stary, const std::string& bank, const std::string& swift,
                    const std::string& konto)
{
    bool jest = false;
    {
        EnumeratorRekordow e("OBROTYD");
        // A document can name the account in either of two places, and a match in one is enough to
        // ask.
        e.TylkoPola = {KONTO.id, VOK_KONTO.id};
        e.Otworz();
        while (!jest && e.Nastepny())
            jest = pasuje(e.obszar()[KONTO], stary) || pasuje(e.obszar()[VOK_KONTO], stary);
        e.Zamknij();
    }
    if (!jest
        || !Pytanie("W bazie są dokumenty magazynowe, w których było przypisane to konto do płatności.\r\n"
                    + std::string(Pytanie2)))
        return;
    EnumeratorRekordow e("OBROTYD");
    e.Otworz();
    while (e.Nastepny()) {
        auto& d = e.obszar();
        // Both matches are settled before anything is written, and one lock then covers both
        // groups of fields.
        const bool glowne = pasuje(d[KONTO], stary);
        const bool vok = pasuje(d[VOK_KONTO], stary);
        if ((!glowne && !vok) || !d.RecLock())
            continue;
        // The two groups change independently. If only VOK_KONTO held the old number, then BANK,
        // SWIFT and KONTO stay as they were.
        if (glowne) {
            d.ustaw(BANK, bank);
            d.ustaw(SWIFT, swift);
            d.ustaw(KONTO, konto);
        }
        if (vok) {
            d.ustaw(VOK_BANK, bank);
            d.ustaw(VOK_SWIFT, swift);
            d.ustaw(VOK_KONTO, konto);
        }
        d.RecUnlock();
    }
    e.Zamknij();
}

}   // namespace

std::shared_ptr<EdycjaKontaBankowego> EdycjaKontaBankowego::nowy(const std::string& tytul, Okno* rodzic)
{
    auto okno = std::make_shared<EdycjaKontaBankowego>();
    okno->init(tytul, rodzic);
    if (!okno->otworz())
        return nullptr;
    return okno;
}

std::shared_ptr<EdycjaKontaBankowego> EdycjaKontaBankowego::nowy(const std::string& tytul, ObszarRoboczy& obszar,
                                                                 std::int64_t rekord, Okno* rodzic)
{
    auto okno = std::make_shared<EdycjaKontaBankowego>();
    okno->init(tytul, obszar, rekord, rodzic);
    if (!okno->otworz())
        return nullptr;
    return okno;
}

void EdycjaKontaBankowego::TworzPola()
{
    WewnetrznyZbior = "KONTAB";
    Rozmiar_ = {510, 165};
    // The name is the key: no two accounts may share it.
    KluczPowtarzalny = false;
    NumerIndeksu = 3;
    PozycjaKlucza = 0;
    KomunikatKluczaPowtorzonego = "Konto bankowe o tej nazwie już istnieje.";
    auto& o = drawingArea();
    o.dodaj<Napis>(Pozycja{10, 105}, "Nazwa");
    nazwa_ = &o.dodaj<PoleTekstowe>(Pozycja{60, 105}, Rozmiar{440, 20}, 50);
    nazwa_->helplink("Nazwa konta, inna niż nazwy pozostałych kont firmy.");
    nazwa_->ustawEtykiete("Nazwa");
    o.dodaj<Napis>(Pozycja{10, 75}, "Bank");
    bank_ = &o.dodaj<PoleTekstowe>(Pozycja{60, 75}, Rozmiar{240, 20}, 50);
    bank_->helplink("Nazwa banku prowadzącego konto.");
    bank_->ustawEtykiete("Bank");
    o.dodaj<Napis>(Pozycja{310, 75}, "Swift");
    swift_ = &o.dodaj<PoleTekstowe>(Pozycja{350, 75}, Rozmiar{150, 20}, 20);
    swift_->helplink("Kod SWIFT (BIC) banku.");
    swift_->ustawEtykiete("Swift");
    o.dodaj<Napis>(Pozycja{10, 45}, "Konto");
    konto_ = &o.dodaj<PoleTekstowe>(Pozycja{60, 45}, Rozmiar{320, 20}, 52);
    konto_->helplink("Numer konta bankowego.");
    konto_->ustawEtykiete("Konto");
    o.dodaj<Napis>(Pozycja{390, 45}, "Waluta");
    waluta_ = &o.dodaj<PoleWaluty>(Pozycja{440, 45}, Rozmiar{60, 20});
    waluta_->helplink("Waluta konta; puste pole oznacza złote.");
    waluta_->ustawEtykiete("Waluta");
    // The order of Pole: name, SWIFT, number, currency, bank.
    Pole = {nazwa_, swift_, konto_, waluta_, bank_};
}

void EdycjaKontaBankowego::WypelnijPola()
{
    if (Rekord != 0) {
        auto& k = WorkSpace();
        nazwa_->ustawDana(k[NAZWA]);
        swift_->ustawDana(k[SWIFT]);
        konto_->ustawDana(k[KONTO]);
        waluta_->ustawDana(k[WALUTA]);
        bank_->ustawDana(k[BANK]);
    } else if (PlanKontBankowych::liczbaKont() == 0) {
        // The firm's first account starts from the account its record names.
        const DaneFirmy f = oFirma();
        // Only the SWIFT code, number and bank are prefilled. The name stays blank and has to be
        // typed, since PolaWypelnione refuses an empty one.
        swift_->ustawDana(f.swift);
        konto_->ustawDana(f.konto);
        bank_->ustawDana(f.bank);
    }
}

bool EdycjaKontaBankowego::SaZmiany()
{
    if (Rekord == 0)
        return !nazwa_->pusta() || !bank_->pusta() || !konto_->pusta() || !swift_->pusta() || !waluta_->pusta();
    auto& k = WorkSpace();
    // Trimmed values are compared, so padding in the stored fields does not count as a change.
    return Przytnij(k[NAZWA]) != Przytnij(nazwa_->pobierzDana())
           || Przytnij(k[SWIFT]) != Przytnij(swift_->pobierzDana())
           || Przytnij(k[KONTO]) != Przytnij(konto_->pobierzDana())
           || Przytnij(k[WALUTA]) != Przytnij(waluta_->pobierzDana())
           || Przytnij(k[BANK]) != Przytnij(bank_->pobierzDana());
}

bool EdycjaKontaBankowego::PolaWypelnione()
{
    // The name, bank and number are required, while the SWIFT code and currency may stay blank.
    // The test for a taken number comes last, as it walks the whole of KONTAB and needs a number
    // to look for.
    if (Przytnij(nazwa_->pobierzDana()).empty()) {
        NieprawidlowePole("Proszę podać nazwę konta", *nazwa_);
        return false;
    }
    if (Przytnij(bank_->pobierzDana()).empty()) {
        NieprawidlowePole("Proszę podać nazwę banku", *bank_);
        return false;
    }
    if (Przytnij(konto_->pobierzDana()).empty()) {
        NieprawidlowePole("Proszę podać numer konta", *konto_);
        return false;
    }
    if (numerInnegoKonta()) {
        NieprawidlowePole(NumerZajety, *konto_);
        return false;
    }
    return true;
}

bool EdycjaKontaBankowego::numerInnegoKonta()
{
    // Every other table names an account by its number alone: two accounts with one number
    // would share their operations, and neither could ever be deleted.
    const std::string numer = Przytnij(konto_->pobierzDana());
    auto k = OtworzZbior("KONTAB");
    k.czytajTylkoPola(KONTO);
    // The account's own record is skipped, so saving it with its number unchanged is no clash. A
    // new account has Rekord 0 and is compared with the existing ones.
    for (bool jest = k.idzNaPoczatek(); jest; jest = k.pomin())
        if (k.rekord() != Rekord && Przytnij(k[KONTO]) == numer)
            return true;
    return false;
}

bool EdycjaKontaBankowego::SprawdzWTransakcji()
{
    // Another workstation may have saved the number since it was tested.
    if (numerInnegoKonta()) {
        NieprawidlowePoleWTransakcji(NumerZajety, *konto_);
        return false;
    }
    return true;
}

void EdycjaKontaBankowego::ZapiszZmiany()
{
    // The base has locked the record (or appended a blank one); a refused lock never gets here,
    // so nothing is carried over for a number that was not written.
    auto& k = WorkSpace();
    // The old number must be read before KONTO is overwritten below, as nothing else remembers it.
    // It is kept as stored and trimmed where it is used.
    staryNumer_ = Rekord == 0 ? std::string() : k[KONTO];
    k.ustaw(NAZWA, nazwa_->pobierzDana());
    k.ustaw(SWIFT, swift_->pobierzDana());
    k.ustaw(KONTO, konto_->pobierzDana());
    k.ustaw(WALUTA, waluta_->pobierzDana());
    k.ustaw(BANK, bank_->pobierzDana());
}

void EdycjaKontaBankowego::ZapisanoWTransakcji()
{
    // A new number carries the account's operations and, when the account is the firm's
    // default, the default with it: in the same transaction, so that no operation and no
    // default is ever left under a number no account has.
    auto& k = WorkSpace();
    const std::string stary = Przytnij(staryNumer_);
    const std::string nowy = Przytnij(k[KONTO]);
    // Nothing moves for a new account, or when the number differs only in blanks at its edges.
    if (stary.empty() || stary == nowy)
        return;
    // Record numbers are collected in one pass and written in another, so the table is not changed
    // while it is being walked, and the lock below is taken only if there is something to move.
    std::vector<std::int64_t> operacje;
    {
        auto bank = OtworzZbior("BANK");
        bank.czytajTylkoPola(KONTO);
        for (bool jest = bank.idzNaPoczatek(); jest; jest = bank.pomin())
            if (Przytnij(bank[KONTO]) == stary)
                operacje.push_back(bank.rekord());
    }
    if (!operacje.empty()) {
        auto bank = OtworzZbior("BANK");
        // One lock on the whole table covers all the writes, so no operation is passed over
        // because its single record was busy, as can happen to contractors and documents.
        bank.ForceFileLock();
        for (const std::int64_t rekord : operacje)
            bank.zapiszPole(rekord, KONTO, std::string(k[KONTO]));
        bank.ZamknijZbior();
        // The balances are rerun under the new number, which the operations carry only now. No
        // start date is given, as the change touches all of the account's operations and not those
        // from one day on.
        PrzeliczSaldaBanku(nowy);
    }
    // The firm's record still holds the old number at this point, and that is how the default
    // account is recognised.
    if (Przytnij(oFirma().konto) == stary)
        PlanKontBankowych::ustawJakoDomyslne(k[BANK], k[KONTO], k[SWIFT], k[WALUTA]);
}

void EdycjaKontaBankowego::PoZapisaniu()
{
    auto& k = WorkSpace();
    // The saved values are copied out first, so the questions and table passes below work on fixed
    // texts and not on the work area.
    const std::string bank = k[BANK];
    const std::string swift = k[SWIFT];
    const std::string konto = k[KONTO];
    const std::string waluta = k[WALUTA];
    // This runs for any saved edit of an existing account, even when its number stayed the same. A
    // corrected bank name or SWIFT code is therefore offered to contractors and documents too.
    if (!Przytnij(staryNumer_).empty())
        SprawdzIZmienWKontrahentachIDokumentach(staryNumer_, bank, swift, konto);
    // The firm's data is read afresh, because ZapisanoWTransakcji may just have moved the default
    // to the new number.
    const DaneFirmy f = oFirma();
    const bool jakDomyslne = Przytnij(f.konto) == Przytnij(konto) && Przytnij(f.swift) == Przytnij(swift)
                             && Przytnij(f.bank) == Przytnij(bank);
    // An account that equals the default in number, SWIFT and bank is stored as the default again,
    // which brings its currency along. When there is only one account it becomes the default
    // whatever the firm's record held.
    if (jakDomyslne || PlanKontBankowych::liczbaKont() <= 1)
        PlanKontBankowych::ustawJakoDomyslne(bank, konto, swift, waluta);
}

void EdycjaKontaBankowego::SprawdzIZmienWKontrahentachIDokumentach(const std::string& stary, const std::string& bank,
                                                                   const std::string& swift, const std::string& konto)
{
    zmienKontrahentow(stary, bank, swift, konto);
    // The stock documents are asked about whatever the answer about contractors was.
    zmienDokumenty(stary, bank, swift, konto);
}

const OpisKlasy* EDYCJAKONTABANKOWEGO()
{
    static const OpisKlasy opis{
        "EdycjaKontaBankowego", nullptr,
        [] { return std::static_pointer_cast<Obiekt>(EdycjaKontaBankowego::nowy("Nowe konto bankowe")); }};
    return &opis;
}
