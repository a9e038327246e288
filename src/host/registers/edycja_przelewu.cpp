/*
 * Edits a transfer order, new or stored. Each side's name and address is one text in the table but
 * a group of line fields in the window; linie splits the text and zapisNazwy joins it again. After
 * nowy or edycja has opened the editor, the public ustaw methods can fill it from a document, and
 * those that change fields take a new snapshot, so that only later edits by the user count as
 * changes. PolaWypelnione checks the fields and ZapiszZmiany then writes them to the row.
 */
#include "host/registers/edycja_przelewu.h"

#include "host/ledger/waluta.h"
#include "host/registers/firma.h"
#include "host/registers/pola_rejestrow.h"
#include "host/tables/magazyn.h"
#include "host/tables/obszar.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/kontrolka.h"
#include "host/windows/pola.h"

namespace {

struct Strona {
    EdycjaPrzelewu::LinieNazwy nazwa;   // name and address in the lines of a transfer
    std::string konto;
};

// A name in its two lines: the first 35 characters, then the rest (which the check on OK asks
// to shorten when it is longer than a line).
EdycjaPrzelewu::LinieNazwy linieZ(const std::string& nazwa, const std::string& ulica, const std::string& miejscowosc)
{
    // A name of 50 characters gives lines of 35 and 15. One of 80 gives 35 and 45, and the second
    // is kept whole here rather than cut without notice.
    const std::string n = Przytnij(nazwa);
    const std::size_t s = EdycjaPrzelewu::SzerokoscLinii;
    return {Przytnij(Obetnij(n, s)), Przytnij(Podciag(n, s)), Przytnij(ulica), Przytnij(miejscowosc)};
}

// A contractor from the register, or the firm itself. A short name that the register lacks
// stays as the name, with no account, for the user to complete.
Strona strona(const std::optional<std::string>& nazwaSkr)
{
    // No short name at all means the firm itself, which is not the same as a name that the
    // register lacks.
    if (!nazwaSkr) {
        const DaneFirmy f = oFirma();
        return {linieZ(f.nazwa, f.adresUlica(), f.adresMiejscowosc()), Przytnij(f.konto)};
    }
    const auto k = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {Wartosc(Przytnij(*nazwaSkr))});
    if (!k)
        return {linieZ(*nazwaSkr, "", ""), {}};
    // A contractor without a full name is shown under the short one.
    const std::string nazwa = Przytnij(k[NAZWA_PEL]).empty() ? k[NAZWA_SKR] : k[NAZWA_PEL];
    const std::string kod = Przytnij(k[KOD]);
    // The blank is added only after a postal code, so a town without one does not start with a
    // gap.
    return {linieZ(nazwa, k[ADRES], kod + (kod.empty() ? "" : " ") + Przytnij(k[MIASTO])), Przytnij(k[KONTO])};
}

}   // namespace

// The result is null when otworz() fails, so a caller must test it before using the ustaw methods.
std::shared_ptr<EdycjaPrzelewu> EdycjaPrzelewu::nowy(const std::string& tytul, Okno* rodzic)
{
    auto edytor = std::make_shared<EdycjaPrzelewu>();
    edytor->init(tytul, rodzic);
    if (!edytor->otworz())
        return nullptr;
    return edytor;
}

// Unlike nowy, this hands init the table and the record. With a Rekord other than 0, WypelnijPola
// loads the stored values.
std::shared_ptr<EdycjaPrzelewu> EdycjaPrzelewu::edycja(const std::string& tytul, ObszarRoboczy& przelewy,
                                                       std::int64_t rekord, Okno* rodzic)
{
    auto edytor = std::make_shared<EdycjaPrzelewu>();
    edytor->init(tytul, przelewy, rekord, rodzic);
    if (!edytor->otworz())
        return nullptr;
    return edytor;
}

EdycjaPrzelewu::LinieNazwy EdycjaPrzelewu::linie(std::string_view nazwa)
{
    LinieNazwy l;
    // A bar marks the text as separated lines rather than lines of fixed width. Pieces beyond the
    // last line are joined to it with their bars put back, so with four lines "A|B|C|D|E" gives A,
    // B, C and "D|E", and nothing is lost.
    if (nazwa.find('|') != std::string_view::npos) {
        const auto czesci = ASplit(nazwa, "|");
        for (std::size_t i = 0; i < czesci.size(); ++i)
            l[std::min(i, LiniiNazwy - 1)] += (i >= LiniiNazwy ? "|" : "") + Przytnij(czesci[i]);
        return l;
    }
    // Without bars the lines are found by position: at 35 characters a line they start at 0, 35,
    // 70 and so on. The last one takes all that remains, so an overlong text is not cut.
    for (std::size_t i = 0; i < LiniiNazwy; ++i)
        l[i] = Przytnij(Podciag(nazwa, i * SzerokoscLinii, i + 1 < LiniiNazwy ? SzerokoscLinii : std::string::npos));
    return l;
}

// Pads each line to the full width so that linie can find the next by its position: an empty
// second line still leaves the street at 70. This holds only for lines no longer than the width,
// which PolaWypelnione checks. Blanks at the end are dropped, so a group of empty lines gives an
// empty text.
std::string EdycjaPrzelewu::zapisNazwy(const LinieNazwy& linie)
{
    std::string t;
    for (const std::string& l : linie)
        t += Fill(Przytnij(l), SzerokoscLinii);
    return PrzytnijPrawo(t);
}

// Empty lines are left out together with their comma: "ABC", "", "Polna 1" gives "ABC, Polna 1".
std::string EdycjaPrzelewu::wJednejLinii(std::string_view nazwa)
{
    std::string t;
    for (const std::string& l : linie(nazwa))
        if (!l.empty())
            t += (t.empty() ? "" : ", ") + l;
    return t;
}

std::array<PoleTekstowe*, EdycjaPrzelewu::LiniiNazwy>
EdycjaPrzelewu::liniePol(const std::string& etykieta, const std::string& adres, int y, const std::string& pomoc)
{
    auto& o = drawingArea();
    std::array<PoleTekstowe*, LiniiNazwy> pola{};
    const auto szer = static_cast<int>(SzerokoscLinii);
    for (std::size_t i = 0; i < LiniiNazwy; ++i) {
        const int wiersz = y - static_cast<int>(i / 2) * 25;
        if (i % 2 == 0)
            o.dodaj<Napis>(Pozycja{10, wiersz}, i == 0 ? etykieta : adres);
        auto& p = o.dodaj<PoleTekstowe>(Pozycja{i % 2 == 0 ? 150 : 375, wiersz}, Rozmiar{215, 20}, szer);
        p.ustawEtykiete((i < 2 ? etykieta : adres) + (i % 2 ? ", druga linia" : ""));
        p.helplink(pomoc);
        pola[i] = &p;
    }
    return pola;
}

// The texts are returned as typed; trimming is left to zapisNazwy and to the checks.
EdycjaPrzelewu::LinieNazwy EdycjaPrzelewu::wartosci(const std::array<PoleTekstowe*, LiniiNazwy>& pola)
{
    LinieNazwy l;
    for (std::size_t i = 0; i < LiniiNazwy; ++i)
        l[i] = pola[i]->pobierzDana();
    return l;
}

void EdycjaPrzelewu::ustaw(const std::array<PoleTekstowe*, LiniiNazwy>& pola, const LinieNazwy& linie)
{
    for (std::size_t i = 0; i < LiniiNazwy; ++i)
        pola[i]->ustawDana(linie[i]);
}

void EdycjaPrzelewu::TworzPola()
{
    Rozmiar_ = {600, 350};
    WewnetrznyZbior = "PRZELEWY";
    auto& o = drawingArea();
    constexpr int x = 150;
    o.dodaj<Napis>(Pozycja{10, 320}, "Data wykonania");
    data_ = &o.dodaj<PoleDaty>(Pozycja{x, 320});
    data_->ustawEtykiete("Data wykonania");
    data_->wymagane();
    data_->helplink("Dzień, w którym bank ma wykonać przelew.");
    o.dodaj<Napis>(Pozycja{430, 320}, "Waluta");
    waluta_ = &o.dodaj<PoleWaluty>(Pozycja{490, 320}, Rozmiar{100, 20});
    waluta_->ustawEtykiete("Waluta");
    waluta_->helplink("Waluta przelewu; puste pole to złoty.");
    // The currency can be picked from the list or typed, so both events refresh the symbol beside
    // the amount.
    waluta_->itemSelected = [this] { poWalucie(); };
    waluta_->bWyjscie = [this] { poWalucie(); };

    o.dodaj<Napis>(Pozycja{10, 290}, "Kwota");
    kwota_ = &o.dodaj<PoleZlotowki>(Pozycja{x, 290}, Rozmiar{140, 20});
    kwota_->Ustaw(13, 2, false);
    kwota_->ustawEtykiete("Kwota");
    kwota_->helplink("Kwota przelewu.");

    o.dodaj<Napis>(Pozycja{10, 260}, "Tytułem");
    // The limit comes from the table's own field, so the control follows the table if that length
    // changes.
    tytulem_ = &o.dodaj<PoleTekstowe>(Pozycja{x, 260}, Rozmiar{440, 20}, XDLLENGTH("PRZELEWY", "TYTULEM"));
    tytulem_->ustawEtykiete("Tytułem");
    tytulem_->helplink("Tytuł przelewu, najwyżej 140 znaków.");

    odbiorca_ = liniePol("Odbiorca", "Adres odbiorcy", 225,
                         "Nazwa odbiorcy w dwóch liniach, potem ulica i kod z miejscowością; po 35 znaków.");
    o.dodaj<Napis>(Pozycja{10, 175}, "Rachunek odbiorcy");
    kontoOdbiorcy_ = &o.dodaj<PoleTekstowe>(Pozycja{x, 175}, Rozmiar{300, 20}, XDLLENGTH("PRZELEWY", "KONTO"));
    kontoOdbiorcy_->ustawEtykiete("Rachunek odbiorcy");
    kontoOdbiorcy_->helplink("Numer rachunku, na który trafią pieniądze.");

    zleceniodawca_ = liniePol("Zleceniodawca", "Adres zleceniodawcy", 140,
                              "Nazwa zleceniodawcy w dwóch liniach, potem ulica i kod z miejscowością; po 35 znaków.");
    o.dodaj<Napis>(Pozycja{10, 90}, "Rachunek zleceniodawcy");
    kontoZleceniodawcy_ = &o.dodaj<PoleTekstowe>(Pozycja{x, 90}, Rozmiar{300, 20}, XDLLENGTH("PRZELEWY", "NRRACH"));
    kontoZleceniodawcy_->ustawEtykiete("Rachunek zleceniodawcy");
    kontoZleceniodawcy_->helplink("Numer rachunku, z którego przelew zostanie wysłany.");

    podzielona_ = &o.dodaj<PoleZaznaczenia>(Pozycja{10, 50}, Rozmiar{230, 20}, "Mechanizm podzielonej płatności");
    podzielona_->helplink("Kwota VAT trafi na rachunek VAT odbiorcy.");
    podzielona_->bZmiana = [this] { poPodzielonej(); };
    o.dodaj<Napis>(Pozycja{250, 50}, "Kwota VAT");
    vat_ = &o.dodaj<PoleZlotowki>(Pozycja{320, 50}, Rozmiar{110, 20});
    vat_->Ustaw(13, 2, false);
    vat_->ustawEtykiete("Kwota VAT");
    o.dodaj<Napis>(Pozycja{445, 50}, "NIP");
    nip_ = &o.dodaj<PoleTekstowe>(Pozycja{480, 50}, Rozmiar{110, 20}, XDLLENGTH("PRZELEWY", "NIP"));
    nip_->ustawEtykiete("NIP");
    nip_->helplink("NIP, pod którym rozliczany jest podatek VAT z faktury.");

    // Filled at the end because it copies the pointers out of the two arrays, which liniePol has
    // to return first.
    Pole = {data_, kwota_, waluta_, tytulem_};
    Pole.insert(Pole.end(), odbiorca_.begin(), odbiorca_.end());
    Pole.push_back(kontoOdbiorcy_);
    Pole.insert(Pole.end(), zleceniodawca_.begin(), zleceniodawca_.end());
    Pole.insert(Pole.end(), {kontoZleceniodawcy_, podzielona_, vat_, nip_});
}

void EdycjaPrzelewu::WypelnijPola()
{
    // Today is the date of a new order; for a stored one the next block replaces it.
    data_->ustawDana(Dzisiaj());
    if (Rekord != 0) {
        const auto& p = WorkSpace();
        data_->ustawDana(p[DATA]);
        kwota_->ustawDana(p[KWOTA]);
        waluta_->setData(p[WALUTA]);
        tytulem_->ustawDana(p[TYTULEM]);
        ustaw(odbiorca_, linie(p[NAZWA]));
        kontoOdbiorcy_->ustawDana(p[KONTO]);
        ustaw(zleceniodawca_, linie(p[NAZWAZL]));
        kontoZleceniodawcy_->ustawDana(p[NRRACH]);
        podzielona_->ustawDana(p[PODZIELONA]);
        vat_->ustawDana(p[VAT]);
        nip_->ustawDana(p[NIP]);
        // The order keeps the document it pays.
        nazwaSkr_ = p[NAZWA_SKR];
        numerDok_ = p[NUMER_DOK];
        // From now on ustawOdbiorce and ustawZleceniodawce may change the names and accounts but
        // not the contractor kept with the order.
        dokumentUstawiony_ = true;
    }
    // Brings the currency symbol and the VAT fields in line with the values just loaded. The
    // snapshot comes last, so that it describes the finished form.
    poWalucie();
    poPodzielonej();
    zapamietaj();
}

// The form as a list of texts in a fixed order, which lets SaZmiany compare two states with one
// operator. A field left out of this list could be edited without counting as a change. The
// contractor and document number are not in it, since the user has no field for them.
std::vector<std::string> EdycjaPrzelewu::stan() const
{
    std::vector<std::string> s = {data_->pobierzDana().tekst(),
                                  kwota_->pobierzDana().tekst(),
                                  waluta_->pobierzDana(),
                                  tytulem_->pobierzDana(),
                                  kontoOdbiorcy_->pobierzDana(),
                                  kontoZleceniodawcy_->pobierzDana(),
                                  podzielona_->pobierzDana() ? "T" : "N",
                                  vat_->pobierzDana().tekst(),
                                  nip_->pobierzDana()};
    for (const auto* pola : {&odbiorca_, &zleceniodawca_})
        for (const PoleTekstowe* p : *pola)
            s.push_back(p->pobierzDana());
    return s;
}

void EdycjaPrzelewu::zapamietaj()
{
    zapamietany_ = stan();
}

// Compares with the last snapshot, so a value changed and then typed back does not count as a
// change.
bool EdycjaPrzelewu::SaZmiany()
{
    return stan() != zapamietany_;
}

void EdycjaPrzelewu::poWalucie()
{
    kwota_->ustawSymbol(Waluta::symbol(waluta_->pobierzDana()));
}

void EdycjaPrzelewu::poPodzielonej()
{
    // Only enables or disables the two fields. Whether their contents are kept is decided in
    // ZapiszZmiany.
    const bool tak = podzielona_->pobierzDana();
    for (PoleEdycji* p : {static_cast<PoleEdycji*>(vat_), static_cast<PoleEdycji*>(nip_)})
        tak ? p->enable() : p->disable();
}

void EdycjaPrzelewu::ustawKwote(const Kwota& kwota)
{
    kwota_->ustawDana(kwota.liczba());
    // The home currency is shown as an empty field, the same form in which the window's help
    // describes złoty.
    waluta_->setData(kwota.krajowa() ? std::string() : kwota.waluta());
    poWalucie();
    zapamietaj();
}

void EdycjaPrzelewu::ustawOdbiorce(const std::optional<std::string>& nazwaSkr)
{
    const Strona s = strona(nazwaSkr);
    ustaw(odbiorca_, s.nazwa);
    kontoOdbiorcy_->ustawDana(s.konto);
    // The contractor is taken from a side only when that side is named and no document has been
    // set. For a transfer from the firm to a contractor, the contractor's name is kept whichever
    // side is filled first, because the firm comes as an empty optional.
    if (nazwaSkr && !dokumentUstawiony_)
        nazwaSkr_ = Przytnij(*nazwaSkr);
    zapamietaj();
}

void EdycjaPrzelewu::ustawZleceniodawce(const std::optional<std::string>& nazwaSkr)
{
    const Strona s = strona(nazwaSkr);
    ustaw(zleceniodawca_, s.nazwa);
    kontoZleceniodawcy_->ustawDana(s.konto);
    // Same rule as for the recipient. If both sides are named contractors and no document is set,
    // the later call decides which one the order keeps.
    if (nazwaSkr && !dokumentUstawiony_)
        nazwaSkr_ = Przytnij(*nazwaSkr);
    zapamietaj();
}

void EdycjaPrzelewu::ustawTytulem(const std::string& tytul)
{
    tytulem_->ustawDana(tytul);
    zapamietaj();
}

void EdycjaPrzelewu::ustawPodzielonaPlatnosc(const Liczba& vat, const std::string& nip)
{
    podzielona_->ustawDana(true);
    vat_->ustawDana(vat);
    nip_->ustawDana(nip);
    // The box was ticked by code, so the VAT fields are enabled here explicitly before the
    // snapshot is taken.
    poPodzielonej();
    zapamietaj();
}

// May be called before or after the sides are set: before, the flag protects the name; after, the
// name set by a side is overwritten. No snapshot is needed, because neither value is part of
// stan().
void EdycjaPrzelewu::ustawDokument(const std::string& nazwaSkr, const std::string& numerDok)
{
    nazwaSkr_ = Przytnij(nazwaSkr);
    numerDok_ = Przytnij(numerDok);
    dokumentUstawiony_ = true;
}

// Checks run one at a time and stop at the first failure, handing the message and the field
// concerned to NieprawidlowePole. ZapiszZmiany counts on the limits tested here.
bool EdycjaPrzelewu::PolaWypelnione()
{
    if (kwota_->pobierzDana() <= Liczba(0)) {
        NieprawidlowePole("Kwota przelewu musi być większa od zera.", *kwota_);
        return false;
    }
    if (tytulem_->pusta()) {
        NieprawidlowePole("Podaj tytuł przelewu.", *tytulem_);
        return false;
    }
    // One filled line in the recipient's group is enough, as the joined text is empty only when
    // all lines are blank.
    if (Przytnij(zapisNazwy(wartosci(odbiorca_))).empty()) {
        NieprawidlowePole("Podaj nazwę i adres odbiorcy.", *odbiorca_[0]);
        return false;
    }
    if (kontoOdbiorcy_->pusta()) {
        NieprawidlowePole("Podaj numer rachunku odbiorcy.", *kontoOdbiorcy_);
        return false;
    }
    // A text field with the PRZELEWY column that limits its length and the name used for it in the
    // message.
    struct Dlugosc {
        PoleTekstowe* pole;
        const char* polePrzelewu;
        const char* nazwa;
    };
    // A line of a name set by the program may be longer than the bank's line.
    for (const auto& [pola, nazwa] : {std::pair{&odbiorca_, "odbiorcy"}, std::pair{&zleceniodawca_, "zleceniodawcy"}})
        for (std::size_t i = 0; i < LiniiNazwy; ++i) {
            // Measured after trimming, as the text will be saved: 35 characters pass and 36 are
            // refused. The message counts lines from 1, hence i + 1.
            const std::size_t dlugosc = DlugoscZnakow(Przytnij((*pola)[i]->pobierzDana()));
            if (dlugosc > SzerokoscLinii) {
                NieprawidlowePole("Linia " + std::to_string(i + 1) + " nazwy i adresu " + nazwa + " może mieć najwyżej "
                                      + std::to_string(SzerokoscLinii) + " znaków, a ma " + std::to_string(dlugosc)
                                      + ".",
                                  *(*pola)[i]);
                return false;
            }
        }
    for (const auto& d :
         {Dlugosc{tytulem_, "TYTULEM", "Tytuł przelewu"}, Dlugosc{kontoOdbiorcy_, "KONTO", "Rachunek odbiorcy"},
          Dlugosc{kontoZleceniodawcy_, "NRRACH", "Rachunek zleceniodawcy"}, Dlugosc{nip_, "NIP", "NIP"}}) {
        const std::size_t dlugosc = DlugoscZnakow(Przytnij(d.pole->pobierzDana()));
        // These texts can also be set by the program, for example through ustawTytulem, so their
        // length is checked again here against the table's columns.
        const auto najwyzej = static_cast<std::size_t>(XDLLENGTH("PRZELEWY", d.polePrzelewu));
        if (dlugosc > najwyzej) {
            NieprawidlowePole(std::string(d.nazwa) + " może mieć najwyżej " + std::to_string(najwyzej)
                                  + " znaków, a ma " + std::to_string(dlugosc) + ".",
                              *d.pole);
            return false;
        }
    }
    if (podzielona_->pobierzDana()) {
        const Liczba vat = vat_->pobierzDana();
        // The VAT may equal the whole amount but not exceed it: for a transfer of 1230.00, VAT of
        // 230.00 or 1230.00 passes, while 0 and 1230.01 are refused. With the box off neither VAT
        // nor NIP is required.
        if (vat <= Liczba(0) || vat > kwota_->pobierzDana()) {
            NieprawidlowePole("Przy podzielonej płatności kwota VAT musi być większa od zera i nie większa od kwoty "
                              "przelewu.",
                              *vat_);
            return false;
        }
        if (nip_->pusta()) {
            NieprawidlowePole("Przy podzielonej płatności podaj NIP.", *nip_);
            return false;
        }
    }
    return true;
}

void EdycjaPrzelewu::ZapiszZmiany()
{
    auto& p = WorkSpace();
    const bool podzielona = podzielona_->pobierzDana();
    p.ustaw(DATA, data_->pobierzDana());
    p.ustaw(KWOTA, kwota_->pobierzDana());
    p.ustaw(TYTULEM, Przytnij(tytulem_->pobierzDana()));
    // Both groups go back to the fixed-width form, the one that linie reads by position when the
    // order is next opened.
    p.ustaw(NAZWA, zapisNazwy(wartosci(odbiorca_)));
    p.ustaw(KONTO, Przytnij(kontoOdbiorcy_->pobierzDana()));
    p.ustaw(NAZWAZL, zapisNazwy(wartosci(zleceniodawca_)));
    p.ustaw(NRRACH, Przytnij(kontoZleceniodawcy_->pobierzDana()));
    p.ustaw(WALUTA, Przytnij(waluta_->pobierzDana()));
    // These two come from the members, not from fields: the document set by the caller, or the
    // values loaded with the order.
    p.ustaw(NAZWA_SKR, nazwaSkr_);
    p.ustaw(NUMER_DOK, numerDok_);
    p.ustaw(PODZIELONA, podzielona);
    // With the box off, zero and an empty NIP are stored whatever the disabled fields still show,
    // so the row never carries VAT data without the split payment mark.
    p.ustaw(VAT, podzielona ? vat_->pobierzDana() : Liczba());
    p.ustaw(NIP, podzielona ? Przytnij(nip_->pobierzDana()) : std::string());
}
