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
    std::string nazwa;   // name and address, as one text
    std::string konto;
};

std::string polacz(const std::vector<std::string>& czesci)
{
    std::string wynik;
    for (const auto& c : czesci)
        if (!Przytnij(c).empty())
            wynik += (wynik.empty() ? "" : ", ") + Przytnij(c);
    return wynik;
}

// A contractor from the register, or the firm itself. A short name that the register lacks
// stays as the name, with no account, for the user to complete.
Strona strona(const std::optional<std::string>& nazwaSkr)
{
    if (!nazwaSkr) {
        const DaneFirmy f = oFirma();
        return {polacz({f.nazwa, f.adresUlica(), f.adresMiejscowosc()}), Przytnij(f.konto)};
    }
    const auto k = XQL("FROM KLIENT WHERE NAZWA_SKR={1}", {Wartosc(Przytnij(*nazwaSkr))});
    if (!k)
        return {Przytnij(*nazwaSkr), {}};
    const std::string nazwa = Przytnij(k[NAZWA_PEL]).empty() ? k[NAZWA_SKR] : k[NAZWA_PEL];
    return {polacz({nazwa, k[ADRES], k[KOD] + " " + k[MIASTO]}), Przytnij(k[KONTO])};
}

}   // namespace

std::shared_ptr<EdycjaPrzelewu> EdycjaPrzelewu::nowy(const std::string& tytul, Okno* rodzic)
{
    auto edytor = std::make_shared<EdycjaPrzelewu>();
    edytor->init(tytul, rodzic);
    if (!edytor->otworz())
        return nullptr;
    return edytor;
}

std::shared_ptr<EdycjaPrzelewu> EdycjaPrzelewu::edycja(const std::string& tytul, ObszarRoboczy& przelewy,
                                                       std::int64_t rekord, Okno* rodzic)
{
    auto edytor = std::make_shared<EdycjaPrzelewu>();
    edytor->init(tytul, przelewy, rekord, rodzic);
    if (!edytor->otworz())
        return nullptr;
    return edytor;
}

void EdycjaPrzelewu::TworzPola()
{
    Rozmiar_ = {600, 300};
    WewnetrznyZbior = "PRZELEWY";
    auto& o = drawingArea();
    constexpr int x = 150;
    o.dodaj<Napis>(Pozycja{10, 270}, "Data wykonania");
    data_ = &o.dodaj<PoleDaty>(Pozycja{x, 270});
    data_->ustawEtykiete("Data wykonania");
    data_->wymagane();
    data_->helplink("Dzień, w którym bank ma wykonać przelew.");
    o.dodaj<Napis>(Pozycja{430, 270}, "Waluta");
    waluta_ = &o.dodaj<PoleWaluty>(Pozycja{490, 270}, Rozmiar{100, 20});
    waluta_->ustawEtykiete("Waluta");
    waluta_->helplink("Waluta przelewu; puste pole to złoty.");
    waluta_->itemSelected = [this] { poWalucie(); };
    waluta_->bWyjscie = [this] { poWalucie(); };

    o.dodaj<Napis>(Pozycja{10, 240}, "Kwota");
    kwota_ = &o.dodaj<PoleZlotowki>(Pozycja{x, 240}, Rozmiar{140, 20});
    kwota_->Ustaw(13, 2, false);
    kwota_->ustawEtykiete("Kwota");
    kwota_->helplink("Kwota przelewu.");

    o.dodaj<Napis>(Pozycja{10, 210}, "Tytułem");
    tytulem_ = &o.dodaj<PoleTekstowe>(Pozycja{x, 210}, Rozmiar{440, 20}, XDLLENGTH("PRZELEWY", "TYTULEM"));
    tytulem_->ustawEtykiete("Tytułem");
    tytulem_->helplink("Tytuł przelewu, najwyżej 140 znaków.");

    o.dodaj<Napis>(Pozycja{10, 175}, "Odbiorca");
    odbiorca_ = &o.dodaj<PoleTekstowe>(Pozycja{x, 175}, Rozmiar{440, 20}, XDLLENGTH("PRZELEWY", "NAZWA"));
    odbiorca_->ustawEtykiete("Odbiorca");
    odbiorca_->helplink("Nazwa i adres odbiorcy.");
    o.dodaj<Napis>(Pozycja{10, 150}, "Rachunek odbiorcy");
    kontoOdbiorcy_ = &o.dodaj<PoleTekstowe>(Pozycja{x, 150}, Rozmiar{300, 20}, XDLLENGTH("PRZELEWY", "KONTO"));
    kontoOdbiorcy_->ustawEtykiete("Rachunek odbiorcy");
    kontoOdbiorcy_->helplink("Numer rachunku, na który trafią pieniądze.");

    o.dodaj<Napis>(Pozycja{10, 115}, "Zleceniodawca");
    zleceniodawca_ = &o.dodaj<PoleTekstowe>(Pozycja{x, 115}, Rozmiar{440, 20}, XDLLENGTH("PRZELEWY", "NAZWAZL"));
    zleceniodawca_->ustawEtykiete("Zleceniodawca");
    zleceniodawca_->helplink("Nazwa i adres zleceniodawcy.");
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

    Pole = {data_,       kwota_, waluta_, tytulem_, odbiorca_, kontoOdbiorcy_, zleceniodawca_, kontoZleceniodawcy_,
            podzielona_, vat_,   nip_};
}

void EdycjaPrzelewu::WypelnijPola()
{
    data_->ustawDana(Dzisiaj());
    if (Rekord != 0) {
        const auto& p = Workspace();
        data_->ustawDana(p[DATA]);
        kwota_->ustawDana(p[KWOTA]);
        waluta_->setData(p[WALUTA]);
        tytulem_->ustawDana(p[TYTULEM]);
        odbiorca_->ustawDana(p[NAZWA]);
        kontoOdbiorcy_->ustawDana(p[KONTO]);
        zleceniodawca_->ustawDana(p[NAZWAZL]);
        kontoZleceniodawcy_->ustawDana(p[NRRACH]);
        podzielona_->ustawDana(p[PODZIELONA]);
        vat_->ustawDana(p[VAT]);
        nip_->ustawDana(p[NIP]);
        // The order keeps the document it pays.
        nazwaSkr_ = p[NAZWA_SKR];
        numerDok_ = p[NUMER_DOK];
        dokumentUstawiony_ = true;
    }
    poWalucie();
    poPodzielonej();
    zapamietaj();
}

std::vector<std::string> EdycjaPrzelewu::stan() const
{
    return {data_->pobierzDana().tekst(),
            kwota_->pobierzDana().tekst(),
            waluta_->pobierzDana(),
            tytulem_->pobierzDana(),
            odbiorca_->pobierzDana(),
            kontoOdbiorcy_->pobierzDana(),
            zleceniodawca_->pobierzDana(),
            kontoZleceniodawcy_->pobierzDana(),
            podzielona_->pobierzDana() ? "T" : "N",
            vat_->pobierzDana().tekst(),
            nip_->pobierzDana()};
}

void EdycjaPrzelewu::zapamietaj()
{
    zapamietany_ = stan();
}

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
    const bool tak = podzielona_->pobierzDana();
    for (PoleEdycji* p : {static_cast<PoleEdycji*>(vat_), static_cast<PoleEdycji*>(nip_)})
        tak ? p->enable() : p->disable();
}

void EdycjaPrzelewu::ustawKwote(const Liczba& kwota)
{
    kwota_->ustawDana(kwota);
    zapamietaj();
}

void EdycjaPrzelewu::ustawOdbiorce(const std::optional<std::string>& nazwaSkr)
{
    const Strona s = strona(nazwaSkr);
    odbiorca_->ustawDana(s.nazwa);
    kontoOdbiorcy_->ustawDana(s.konto);
    if (nazwaSkr && !dokumentUstawiony_)
        nazwaSkr_ = Przytnij(*nazwaSkr);
    zapamietaj();
}

void EdycjaPrzelewu::ustawZleceniodawce(const std::optional<std::string>& nazwaSkr)
{
    const Strona s = strona(nazwaSkr);
    zleceniodawca_->ustawDana(s.nazwa);
    kontoZleceniodawcy_->ustawDana(s.konto);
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
    poPodzielonej();
    zapamietaj();
}

void EdycjaPrzelewu::ustawDokument(const std::string& nazwaSkr, const std::string& numerDok)
{
    nazwaSkr_ = Przytnij(nazwaSkr);
    numerDok_ = Przytnij(numerDok);
    dokumentUstawiony_ = true;
}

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
    if (odbiorca_->pusta()) {
        NieprawidlowePole("Podaj nazwę i adres odbiorcy.", *odbiorca_);
        return false;
    }
    if (kontoOdbiorcy_->pusta()) {
        NieprawidlowePole("Podaj numer rachunku odbiorcy.", *kontoOdbiorcy_);
        return false;
    }
    struct Dlugosc {
        PoleTekstowe* pole;
        const char* polePrzelewu;
        const char* nazwa;
    };
    for (const auto& d :
         {Dlugosc{tytulem_, "TYTULEM", "Tytuł przelewu"}, Dlugosc{odbiorca_, "NAZWA", "Nazwa i adres odbiorcy"},
          Dlugosc{kontoOdbiorcy_, "KONTO", "Rachunek odbiorcy"},
          Dlugosc{zleceniodawca_, "NAZWAZL", "Nazwa i adres zleceniodawcy"},
          Dlugosc{kontoZleceniodawcy_, "NRRACH", "Rachunek zleceniodawcy"}, Dlugosc{nip_, "NIP", "NIP"}}) {
        const std::size_t dlugosc = DlugoscZnakow(Przytnij(d.pole->pobierzDana()));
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
    auto& p = Workspace();
    const bool podzielona = podzielona_->pobierzDana();
    p.ustaw(DATA, data_->pobierzDana());
    p.ustaw(KWOTA, kwota_->pobierzDana());
    p.ustaw(TYTULEM, Przytnij(tytulem_->pobierzDana()));
    p.ustaw(NAZWA, Przytnij(odbiorca_->pobierzDana()));
    p.ustaw(KONTO, Przytnij(kontoOdbiorcy_->pobierzDana()));
    p.ustaw(NAZWAZL, Przytnij(zleceniodawca_->pobierzDana()));
    p.ustaw(NRRACH, Przytnij(kontoZleceniodawcy_->pobierzDana()));
    p.ustaw(WALUTA, Przytnij(waluta_->pobierzDana()));
    p.ustaw(NAZWA_SKR, nazwaSkr_);
    p.ustaw(NUMER_DOK, numerDok_);
    p.ustaw(PODZIELONA, podzielona);
    p.ustaw(VAT, podzielona ? vat_->pobierzDana() : Liczba());
    p.ustaw(NIP, podzielona ? Przytnij(nip_->pobierzDana()) : std::string());
}
