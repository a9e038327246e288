#include "cash/edycja_kasy.h"

#include <fmt/format.h>

#include "cash/dokument_kasowy.h"
#include "cash/drukuj_kase.h"
#include "cash/saldo_kasy.h"
#include "common/okno_egzemplarzy.h"
#include "host/registers/firma.h"
#include "host/registers/pola_rejestrow.h"
#include "host/tables/magazyn.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/values/zegar.h"
#include "host/windows/dialogi.h"
#include "host/windows/kontrolka.h"
#include "host/windows/menu_podreczne.h"
#include "host/windows/pola.h"
#include "host/windows/przycisk.h"

namespace {

const char* const TytulNowego = "Wprowadzanie nowego dokumentu kasowego";

// The month part of the numbering key: the month of the date under monthly numbering, 0 under
// yearly. Taken from the date given, never from a stored record.
int miesiacKlucza(int numeracja, const Data& data)
{
    return numeracja == 1 ? data.miesiac() : 0;
}

Data dzien(const std::optional<Data>& data)
{
    return data && !data->pusta() ? *data : Dzisiaj();
}

ObszarRoboczy numeracja()
{
    auto kasa = OtworzZbior("KASA");
    kasa.ustawPorzadek(2);
    return kasa;
}

}   // namespace

// ---- numbering ----

int EdycjaKasy::pierwszyWolny(const std::string& symbol, std::optional<Data> data)
{
    const int sposob = oFirma().sposobNumeracjiKasy;
    if (sposob != 0 && sposob != 1)
        return 1;
    const int miesiac = miesiacKlucza(sposob, dzien(data));
    auto kasa = numeracja();
    int n = 1;
    while (kasa.szukaj({Wartosc(symbol), Wartosc(miesiac), Wartosc(n)}))
        ++n;
    return n;
}

int EdycjaKasy::kolejnyWolny(const std::string& symbol, std::optional<Data> data, std::optional<int> sposobFirmy)
{
    const int sposob = sposobFirmy ? *sposobFirmy : oFirma().sposobNumeracjiKasy;
    if (sposob != 0 && sposob != 1)
        return 1;
    const int miesiac = miesiacKlucza(sposob, dzien(data));
    auto kasa = numeracja();
    // The first key above the highest number of the symbol and month; the one before it is the
    // highest, when it is of that symbol and month.
    const bool najwyzszy = kasa.szukaj({Wartosc(symbol), Wartosc(miesiac), Wartosc(999999)}, true);
    if (!najwyzszy) {
        kasa.pomin(-1);
        if (kasa.eof() || kasa.bof())
            return 1;
    }
    if (Przytnij(kasa[SYMBOL]) != symbol || kasa[MIESIAC] != Liczba(miesiac))
        return 1;
    return static_cast<int>(kasa[NUMER].calkowita()) + 1;
}

bool EdycjaKasy::wolny(const std::string& symbol, std::optional<Data> data, int numer, std::optional<int> sposobFirmy)
{
    const int sposob = sposobFirmy ? *sposobFirmy : oFirma().sposobNumeracjiKasy;
    if (sposob != 0 && sposob != 1)
        return true;
    const int miesiac = miesiacKlucza(sposob, dzien(data));
    auto kasa = numeracja();
    if (!kasa.szukaj({Wartosc(symbol), Wartosc(miesiac), Wartosc(numer)}, true))
        return true;
    // The fields are compared after the seek, whatever the seek's softness.
    return !(Przytnij(kasa[SYMBOL]) == symbol && kasa[MIESIAC] == Liczba(miesiac) && kasa[NUMER] == Liczba(numer));
}

std::string EdycjaKasy::domyslnySymbol()
{
    auto kasa = OtworzZbior("KASA");
    kasa.ustawPorzadek(0);
    // From the most recently appended record back, passing over those without a symbol.
    for (bool jest = kasa.idzNaKoniec(); jest && !kasa.bof(); jest = kasa.pomin(-1)) {
        std::string s = Przytnij(kasa[SYMBOL]);
        if (!s.empty())
            return s;
    }
    return "BO";
}

// ---- opening ----

std::shared_ptr<EdycjaKasy> EdycjaKasy::nowy(const std::string& tytul, Okno* rodzic)
{
    auto okno = std::make_shared<EdycjaKasy>();
    okno->init(tytul, rodzic);
    if (!okno->otworz())
        return nullptr;
    return okno;
}

std::shared_ptr<EdycjaKasy> EdycjaKasy::nowy(const std::string& tytul, ObszarRoboczy& obszar, std::int64_t rekord,
                                             Okno* rodzic)
{
    auto okno = std::make_shared<EdycjaKasy>();
    okno->init(tytul, obszar, rekord, rodzic);
    if (!okno->otworz())
        return nullptr;
    return okno;
}

void EdycjaKasy::TworzPola()
{
    // Without the caller's work area the editor opens KASA itself, for a new document.
    WewnetrznyZbior = "KASA";
    KluczPowtarzalny = true;
    Rozmiar_ = {420, 280};
    numeracja_ = oFirma().sposobNumeracjiKasy;
    const bool miesieczna = numeracja_ == 1;
    auto& o = drawingArea();

    o.dodaj<Napis>(Pozycja{10, 220}, "Data");
    data_ = &o.dodaj<PoleDaty>(Pozycja{100, 220});
    data_->helplink("Data dokumentu kasowego, w bieżącym roku księgowym.");
    data_->ustawEtykiete("Data");
    o.dodaj<Napis>(Pozycja{250, 220}, "Godzina");
    czas_ = &o.dodaj<PoleCzasu>(Pozycja{300, 220});
    czas_->helplink("Godzina i minuta dokumentu.");
    czas_->ustawEtykiete("Godzina");

    o.dodaj<Napis>(Pozycja{10, 190}, "Numer");
    symbol_ = &o.dodaj<PoleZwijane>(Pozycja{100, 10}, Rozmiar{50, 200});
    symbol_->UstawZawartosc({"BO", "KP", "KW"});
    symbol_->helplink("Rodzaj dokumentu: BO bilans otwarcia, KP wpłata do kasy, KW wypłata z kasy.");
    symbol_->ustawEtykiete("Numer");
    numer_ = &o.dodaj<PoleLiczby>(Pozycja{160, 190}, Rozmiar{miesieczna ? 40 : 60, 20});
    numer_->Ustaw(6, 0, false);
    numer_->helplink("Numer dokumentu w ramach symbolu" + std::string(miesieczna ? " i miesiąca." : " w roku."));
    numer_->ustawEtykiete("Numer");
    if (miesieczna)
        o.dodaj<Napis>(Pozycja{202, 192}, "/");
    miesiac_ = &o.dodaj<PoleTekstowe>(miesieczna ? Pozycja{210, 190} : Pozycja{240, 190},
                                      miesieczna ? Rozmiar{30, 20} : Rozmiar{50, 20});
    miesiac_->helplink("Miesiąc numeracji, z daty dokumentu.");
    miesiac_->disable();
    if (!miesieczna)
        miesiac_->ukryj();
    oPrzyciskNumeracji = &o.dodaj<PrzyciskPola>(Pozycja{miesieczna ? 240 : 220, 190}, 40);
    oPrzyciskNumeracji->helplink("Numeracja: pierwszy wolny albo kolejny wolny numer.");
    oPrzyciskNumeracji->activate = [this] { Menu(); };
    oPrzyciskNumeracji->zPola(*numer_);

    o.dodaj<Napis>(Pozycja{10, 160}, "Kwota");
    kwota_ = &o.dodaj<PoleZlotowki>(Pozycja{100, 160}, Rozmiar{100, 20}, "");
    kwota_->Ustaw(10, 2, false);
    kwota_->helplink("Kwota dokumentu, zawsze dodatnia; KW zmniejsza stan kasy.");
    kwota_->ustawEtykiete("Kwota");
    o.dodaj<Napis>(Pozycja{10, 130}, "Zapłata za dok.");
    numerDok_ = &o.dodaj<PoleTekstowe>(Pozycja{100, 130}, Rozmiar{220, 20}, 40);
    numerDok_->helplink("Numer dokumentu, za który jest ta wpłata lub wypłata.");
    numerDok_->ustawEtykiete("Zapłata za dok.");
    o.dodaj<Napis>(Pozycja{10, 100}, "z dnia");
    dataDok_ = &o.dodaj<PoleDaty>(Pozycja{100, 100});
    dataDok_->helplink("Data dokumentu, za który jest zapłata.");
    dataDok_->ustawEtykiete("z dnia");
    // A cash document pays nothing until told so: no date of a settled document.
    dataDok_->ustawDana(Data());
    o.dodaj<Napis>(Pozycja{10, 70}, "Kontrahent");
    kontrahent_ = &o.dodaj<PoleKlienta>(Pozycja{100, 70}, Rozmiar{290, 20});
    kontrahent_->helplink("Kontrahent, od którego kasa przyjmuje albo któremu wypłaca.");
    kontrahent_->ustawEtykiete("Kontrahent");
    o.dodaj<Napis>(Pozycja{10, 40}, "Opis");
    opis_ = &o.dodaj<PoleTekstowe>(Pozycja{100, 40}, Rozmiar{310, 20}, 50);
    opis_->helplink("Opis dokumentu kasowego.");
    opis_->ustawEtykiete("Opis");

    Pole = {data_, czas_, symbol_, numer_, miesiac_, kwota_, opis_, kontrahent_, numerDok_, dataDok_};

    data_->dataZmieniona = [this] { zmianaDaty(); };
    symbol_->bZmiana = [this] { ustawNumer(kolejnyWolny(symbol(), data_->pobierzDana())); };
    // A number the user typed belongs to the month the date then had.
    numer_->bZmiana = [this] { miesiacNumeru_ = miesiacDaty(); };
    miesiacNumeru_ = miesiacDaty();
    zmianaDaty();
    symbol_->ustawDana(domyslnySymbol());
    ustawNumer(kolejnyWolny(symbol(), data_->pobierzDana()));
}

int EdycjaKasy::miesiacDaty() const
{
    return miesiacKlucza(numeracja_, data_->pobierzDana());
}

void EdycjaKasy::ustawNumer(int numer)
{
    numer_->ustawDana(numer);
    miesiacNumeru_ = miesiacDaty();
}

void EdycjaKasy::zmianaDaty()
{
    if (numeracja_ == 1 && !data_->pobierzDana().pusta())
        miesiac_->ustawDana(fmt::format("{:02}", data_->pobierzDana().miesiac()));
    // Under monthly numbering a date in another month takes that month's number: the one shown
    // belongs to the month it was chosen in. Back in its own month a stored document keeps its own.
    if (miesiacDaty() == miesiacNumeru_)
        return;
    if (Rekord != 0 && symbol() == symbolRekordu_ && miesiacDaty() == miesiacRekordu_)
        ustawNumer(numerRekordu_);
    else
        ustawNumer(kolejnyWolny(symbol(), data_->pobierzDana()));
}

void EdycjaKasy::WypelnijPola()
{
    if (Rekord == 0)
        return;
    const auto d = DokumentKasowy::czytaj(WorkSpace());
    data_->ustawDana(d.data);
    czas_->ustawDana({d.godzina, d.minuta, 0});
    symbol_->ustawDana(d.symbol);
    numer_->ustawDana(d.numer);
    miesiac_->ustawDana(std::to_string(d.miesiac));
    kwota_->ustawDana(d.symbol == "KP" || d.symbol == "BO" ? d.kwota : -d.kwota);
    opis_->ustawDana(d.opis);
    kontrahent_->ustawDana(d.nazwaSkr);
    numerDok_->ustawDana(d.numerDok);
    dataDok_->ustawDana(d.dataDok);
    symbolRekordu_ = d.symbol;
    numerRekordu_ = d.numer;
    miesiacRekordu_ = d.miesiac;
    miesiacNumeru_ = d.miesiac;
    miejsceRekordu_ = d.miejsce();
}

std::string EdycjaKasy::symbol() const
{
    return symbol_->pobierzDana();
}

int EdycjaKasy::miesiac() const
{
    // Under monthly numbering the month is the date's, whether or not the field caught up.
    if (numeracja_ == 1)
        return miesiacDaty();
    const auto m = Liczba::sprobuj(Przytnij(miesiac_->pobierzDana()));
    return m ? static_cast<int>(m->calkowita()) : 0;
}

Liczba EdycjaKasy::kwotaDoZapisu() const
{
    const Liczba k = kwota_->pobierzDana();
    return symbol() == "KP" || symbol() == "BO" ? k : -k;
}

bool EdycjaKasy::SaZmiany()
{
    if (Rekord == 0)
        return !kwota_->pobierzDana().zero() || !opis_->pusta() || !kontrahent_->pusta() || !numerDok_->pusta();
    auto& k = WorkSpace();
    const Godzina g = czas_->pobierzDana();
    return k[DATA] != data_->pobierzDana() || k[GODZINA] != Liczba(g.godzina) || k[MINUTA] != Liczba(g.minuta)
           || Przytnij(k[SYMBOL]) != symbol() || k[NUMER] != numer_->pobierzDana() || k[MIESIAC] != Liczba(miesiac())
           || PrzytnijPrawo(k[OPIS]) != opis_->pobierzDana()
           || PrzytnijPrawo(k[NAZWA_SKR]) != kontrahent_->pobierzDana()
           || PrzytnijPrawo(k[NUMER_DOK]) != numerDok_->pobierzDana() || k[DATA_DOK] != dataDok_->pobierzDana()
           || k[KWOTA] != kwotaDoZapisu();
}

bool EdycjaKasy::numerZajety()
{
    const int numer = static_cast<int>(numer_->pobierzDana().calkowita());
    // A document that keeps its own symbol, number and month holds that number itself.
    if (Rekord != 0 && symbol() == symbolRekordu_ && numer == numerRekordu_ && miesiac() == miesiacRekordu_)
        return false;
    if (wolny(symbol(), data_->pobierzDana(), numer, numeracja_))
        return false;
    ustawNumer(kolejnyWolny(symbol(), data_->pobierzDana(), numeracja_));
    return true;
}

bool EdycjaKasy::PolaWypelnione()
{
    if (data_->pobierzDana().pusta() || data_->pobierzDana().rok() != RokKsiegowy()) {
        NieprawidlowePole("Dokument może zostać wystawiony jedynie w obecnym roku księgowym "
                              + std::to_string(RokKsiegowy()),
                          *data_);
        return false;
    }
    if (kwota_->pobierzDana().zero()) {
        NieprawidlowePole("Proszę podać kwotę różną od zera", *kwota_);
        return false;
    }
    // A date typed and saved at once, with no time for its change to be reported.
    zmianaDaty();
    if (numer_->pobierzDana() <= Liczba(0)) {
        NieprawidlowePole("Proszę wprowadzić dodatni numer dokumentu.", *numer_);
        return false;
    }
    if (numerZajety()) {
        NieprawidlowePole("Dokument o tym numerze już istnieje", *symbol_);
        return false;
    }
    return true;
}

bool EdycjaKasy::SprawdzWTransakcji()
{
    // Another workstation may have stored the number since it was tested; inside the
    // transaction no other can until the commit.
    if (numerZajety()) {
        NieprawidlowePoleWTransakcji("Dokument o tym numerze już istnieje", *symbol_);
        return false;
    }
    // The year's closing balance before the write, which later years may carry on.
    zamkniecieWczesniej_ = ZamkniecieKasy(RokKsiegowy());
    return true;
}

void EdycjaKasy::ZapiszZmiany()
{
    // The base has locked the record, or appended a new one; it writes it after this.
    auto& k = WorkSpace();
    const Godzina g = czas_->pobierzDana();
    k.ustaw(DATA, data_->pobierzDana());
    k.ustaw(GODZINA, Liczba(g.godzina));
    k.ustaw(MINUTA, Liczba(g.minuta));
    k.ustaw(SYMBOL, symbol());
    k.ustaw(NUMER, numer_->pobierzDana());
    k.ustaw(MIESIAC, Liczba(miesiac()));
    k.ustaw(KWOTA, kwotaDoZapisu());
    k.ustaw(OPIS, opis_->pobierzDana());
    k.ustaw(NAZWA_SKR, kontrahent_->pobierzDana());
    k.ustaw(NUMER_DOK, numerDok_->pobierzDana());
    k.ustaw(DATA_DOK, dataDok_->pobierzDana());
}

void EdycjaKasy::ZapisanoWTransakcji()
{
    // A document moved to a later date leaves wrong balances between its old and its new
    // place: the run starts at the earlier of the two.
    const Godzina g = czas_->pobierzDana();
    const MiejsceWKasie teraz{data_->pobierzDana(), g.godzina, g.minuta};
    PrzeliczSaldaKasy(RokKsiegowy(), miejsceRekordu_ ? std::min(*miejsceRekordu_, teraz) : teraz, zamkniecieWczesniej_);
}

void EdycjaKasy::PoZapisaniu()
{
    if (Pytanie("Czy chcesz wydrukować dokument kasowy teraz?"))
        drukuj();
}

void EdycjaKasy::Menu()
{
    MenuPodreczne(*oPrzyciskNumeracji,
                  {{"~Pierwszy wolny", [this] { ustawNumer(pierwszyWolny(symbol(), data_->pobierzDana())); }},
                   {"~Kolejny wolny", [this] { ustawNumer(kolejnyWolny(symbol(), data_->pobierzDana())); }}});
}

void EdycjaKasy::drukuj()
{
    OknoEgzemplarzy::pokaz(
        [this](int egzemplarzy) {
            DrukujRozliczenieKPKW(DokumentKasowy::czytaj(WorkSpace()).doDruku(RokKsiegowy()), egzemplarzy);
        },
        this);
}

// ---- presets ----

void EdycjaKasy::ustawKwote(const Liczba& kwota)
{
    kwota_->ustawDana(kwota);
}

void EdycjaKasy::ustawUwagi(const std::string& tekst)
{
    opis_->ustawDana(tekst);
}

void EdycjaKasy::ustawKontrahenta(const std::string& nazwaSkr)
{
    kontrahent_->ustawDana(nazwaSkr);
}

void EdycjaKasy::ustawNumerDokumentu(const std::string& numer)
{
    numerDok_->ustawDana(numer);
}

void EdycjaKasy::ustawDateDokumentu(const Data& data)
{
    dataDok_->ustawDana(data);
}

void EdycjaKasy::ustawDate(const Data& data)
{
    data_->ustawDana(data);
    zmianaDaty();
}

void EdycjaKasy::ustawSymbol(const std::string& symbol)
{
    std::string s = symbol;
    const Liczba kwota = kwota_->pobierzDana();
    if (kwota.znak() < 0 && (s == "KP" || s == "KW")) {
        s = s == "KP" ? "KW" : "KP";
        kwota_->ustawDana(-kwota);
    }
    symbol_->ustawDana(s);
    ustawNumer(kolejnyWolny(this->symbol(), data_->pobierzDana()));
}

const OpisKlasy* EDYCJAKASY()
{
    static const OpisKlasy opis{"EdycjaKasy", nullptr,
                                [] { return std::static_pointer_cast<Obiekt>(EdycjaKasy::nowy(TytulNowego)); }};
    return &opis;
}
