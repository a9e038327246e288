/*
 * Lays out the rows shared by the payment windows, shows or hides the currency row by the payment
 * currency, and checks the typed values before a write. The pointers in Pole stay null for rows
 * that are not built, and obca() tests one of them, so the currency code does nothing for a home
 * document. The order matters: wierszeWalut_ is set before zbudujPola, the document's members
 * before ustawWalutyDokumentu, and polaczZdarzenia runs once the values are in. From then on a
 * change of currency, rate or sum in złoty ends in obliczRozniceKursowe.
 */
#include "payments/okno_zaplaty.h"

#include "host/ledger/waluta.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"
#include "payments/roznice_kursowe.h"

namespace {
// The pair of buttons is centred by this width, so it has to match the width the window is really
// opened with.
constexpr int Szerokosc = 660;
}   // namespace

void OknoZaplaty::zbudujPola(bool zKontrahentem, std::function<void()> kontaKontrahenta)
{
    auto& o = drawingArea();
    const bool walutowe = wierszeWalut_;
    // Rows are placed from the top down, 30 apart, with y counted from the foot. A home document
    // has rows at 165, 135, 105 and 75; a foreign one starts at 225 and adds 105 and 75 for the
    // currencies. Both end at 75, which is why the remarks can stand at a fixed 45; a new row has
    // to raise both starting values.
    int y = walutowe ? 225 : 165;
    auto kwotowe = [&](Pozycja p, const std::string& symbol) {
        // Wide enough for a nine-digit amount with its currency.
        auto& pole = o.dodaj<PoleZlotowki>(p, Rozmiar{100, 20}, symbol);
        pole.Ustaw(9, 2, true);
        return &pole;
    };

    o.dodaj<Napis>(Pozycja{10, y}, "Numer dokumentu");
    Pole.numer = &o.dodaj<PoleTekstowe>(Pozycja{120, y}, Rozmiar{195, 20}, 20);
    Pole.numer->disable();
    // Without the contractor, Pole.kontrahent stays null and kontaKontrahenta is dropped unused.
    if (zKontrahentem) {
        o.dodaj<Napis>(Pozycja{320, y}, "Kontrahent");
        Pole.kontrahent = &o.dodaj<PoleKlienta>(Pozycja{440, y}, Rozmiar{190, 20});
        Pole.kontrahent->disable();
        auto& konta = o.dodaj<PrzyciskPola>(Pozycja{630, y}, 21);
        konta.helplink("Naciśnij jeśli chcesz sprawdzić numery konta bankowych w wykazie podatników");
        konta.activate = std::move(kontaKontrahenta);
        konta.skrotKlawiszowy(KlawiszKontrahenta);
    }

    y -= 30;
    o.dodaj<Napis>(Pozycja{10, y}, "Data zapłaty");
    Pole.dataZaplaty = &o.dodaj<PoleDaty>(Pozycja{120, y});
    Pole.dataZaplaty->helplink("Data, w której dokonano zapłaty.");
    Pole.dataZaplaty->ustawEtykiete("Data zapłaty");
    Pole.dataZaplaty->wymagane();
    o.dodaj<Napis>(Pozycja{320, y}, "Termin zapłaty");
    Pole.terminZaplaty = &o.dodaj<PoleDaty>(Pozycja{440, y});
    Pole.terminZaplaty->disable();

    y -= 30;
    o.dodaj<Napis>(Pozycja{10, y}, "Forma płatności");
    Pole.forma = &o.dodaj<PoleFormyZaplaty>(Pozycja{120, y}, Rozmiar{510, 20});
    Pole.forma->helplink("Forma, w której dokonano zapłaty.");

    y -= 30;
    o.dodaj<Napis>(Pozycja{10, y}, "Kwota zapłaty");
    Pole.kwota = kwotowe({120, y}, "zł");
    Pole.kwota->helplink("Kwota zapłaty w walucie dokumentu.");
    Pole.kwota->ustawEtykiete("Kwota zapłaty");
    o.dodaj<Napis>(Pozycja{230, y - 10}, "Dotychczas\nzapłacono");
    Pole.zaplacono = kwotowe({320, y}, "zł");
    Pole.zaplacono->disable();
    o.dodaj<Napis>(Pozycja{430, y}, "Wartość rozrachunku");
    Pole.wartosc = kwotowe({550, y}, "zł");
    Pole.wartosc->disable();

    if (walutowe) {
        y -= 30;
        o.dodaj<Napis>(Pozycja{10, y}, "Waluta rozliczenia");
        Pole.waluta = &o.dodaj<PoleWaluty>(Pozycja{120, y}, Rozmiar{80, 20});
        Pole.waluta->helplink("Wybierz walutę rachunku bankowego na który dokonana została zapłata.");
        o.dodaj<Napis>(Pozycja{430, y}, "Waluta dokumentu");
        Pole.walutaDokumentu = &o.dodaj<PoleWaluty>(Pozycja{550, y}, Rozmiar{80, 20});
        Pole.walutaDokumentu->disable();

        // One place holds the payment rate or the sum in złoty, never both.
        y -= 30;
        Pole.etykietaKursu = &o.dodaj<Napis>(Pozycja{10, y}, "Kurs");
        Pole.kurs = &o.dodaj<PoleKursu>(Pozycja{120, y}, Rozmiar{100, 20});
        // Both fields are dereferenced here, so the payment date and the payment currency have to
        // be built before the rate.
        Pole.kurs->powiaz(*Pole.waluta, *Pole.dataZaplaty);
        Pole.kurs->ustawEtykiete("Kurs");
        Pole.etykietaKwotyPln = &o.dodaj<Napis>(Pozycja{10, y}, "Kwota w PLN");
        Pole.kwotaPln = kwotowe({120, y}, "");
        Pole.kwotaPln->ustawEtykiete("Kwota w PLN");
        Pole.etykietaRoznicy = &o.dodaj<Napis>(Pozycja{230, y}, "Różnica kursowa");
        Pole.roznica = kwotowe({320, y}, "zł");
        Pole.roznica->disable();
        o.dodaj<Napis>(Pozycja{430, y}, "Kurs");
        Pole.kursDokumentu = &o.dodaj<PoleKursu>(Pozycja{550, y}, Rozmiar{100, 20});
        Pole.kursDokumentu->disable();
        // All six start hidden, and zmianaWaluty is what brings the right ones into view. The
        // document's own rate is not among them and stays visible.
        for (Kontrolka* k : std::initializer_list<Kontrolka*>{Pole.etykietaKursu, Pole.kurs, Pole.etykietaKwotyPln,
                                                              Pole.kwotaPln, Pole.etykietaRoznicy, Pole.roznica})
            k->ukryj();
    }

    o.dodaj<Napis>(Pozycja{10, 45}, "Uwagi");
    Pole.uwagi = &o.dodaj<PoleTekstowe>(Pozycja{120, 45}, Rozmiar{530, 20}, 100);
    Pole.uwagi->helplink("Uwagi do zapłaty.");
}

void OknoZaplaty::polaczZdarzenia()
{
    // The program's own values, set before this, run none of the reactions.
    if (obca()) {
        // Choosing from the list fetches a rate, while merely leaving the field does not, so a
        // rate typed by hand survives passing through it. The payment date and the amount are not
        // connected here.
        Pole.waluta->itemSelected = [this] { zmianaWaluty(true); };
        Pole.waluta->bWyjscie = [this] { zmianaWaluty(false); };
        Pole.kurs->bZmiana = [this] { obliczRozniceKursowe(); };
        Pole.kwotaPln->bZmiana = [this] { obliczRozniceKursowe(); };
    }
}

void OknoZaplaty::ustawWalutyDokumentu()
{
    // The three amounts of a home document keep the "zł" they were built with.
    if (!obca())
        return;
    Pole.walutaDokumentu->ustawDana(cWaluta);
    Pole.kursDokumentu->ustawDana(nKurs);
    Pole.kursDokumentu->ustawTabele(cTabela, dTabela);
    for (auto* pole : {Pole.kwota, Pole.zaplacono, Pole.wartosc})
        pole->ustawSymbol(cWaluta);
}

void OknoZaplaty::zmianaWaluty(bool pobierz)
{
    if (!obca())
        return;
    const std::string waluta = Pole.waluta->pobierzDana();
    const bool krajowa = Waluta::krajowa(waluta);
    // With `pobierz` the rate in the field is replaced. Without it a foreign currency keeps its
    // rate and the home currency has it zeroed, because the difference is reckoned from the rate
    // field even while that is hidden.
    if (pobierz) {
        Pole.kurs->pobierzZDniaPoprzedzajacego();
        // A day before the first rate of the table: the user is told so and types the rate.
        if (!krajowa && Pole.kurs->pobierzDana().zero())
            Powiadomienie("Tabela kursów nie ma kursu waluty " + Przytnij(waluta)
                          + " z dnia poprzedzającego datę zapłaty " + Pole.dataZaplaty->pobierzDana().tekst()
                          + ". Wpisz kurs zapłaty.");
    } else if (krajowa)
        Pole.kurs->ustawDana(Liczba());

    if (krajowa) {
        Pole.etykietaKursu->ukryj();
        Pole.kurs->ukryj();
        // When the document's currency is a home one too, there is no exchange difference to show,
        // so the whole left part of the row disappears.
        const bool obiekrajowe = Waluta::krajowa(Pole.walutaDokumentu->pobierzDana());
        for (Kontrolka* k : std::initializer_list<Kontrolka*>{Pole.etykietaKwotyPln, Pole.kwotaPln,
                                                              Pole.etykietaRoznicy, Pole.roznica})
            obiekrajowe ? k->ukryj() : k->pokaz();
    } else {
        // The sum in złoty is only hidden, not cleared: it comes back as typed if the user returns
        // to the home currency.
        Pole.etykietaKwotyPln->ukryj();
        Pole.kwotaPln->ukryj();
        Pole.etykietaKursu->pokaz();
        Pole.kurs->pokaz();
        Pole.etykietaRoznicy->pokaz();
        Pole.roznica->pokaz();
    }
    // Comes last, so that the difference is reckoned from the rate as just fetched or zeroed.
    obliczRozniceKursowe();
}

void OknoZaplaty::obliczRozniceKursowe() const
{
    if (!obca())
        return;
    // Both the rate and the sum in złoty are passed whichever is visible, together with the two
    // currencies.
    Pole.roznica->ustawDana(RozniceKursowe::oblicz(nRozlTyp, Pole.walutaDokumentu->pobierzDana(),
                                                   Pole.kursDokumentu->pobierzDana(), Pole.waluta->pobierzDana(),
                                                   Pole.kurs->pobierzDana(), Pole.kwota->pobierzDana(),
                                                   Pole.kwotaPln->pobierzDana())
                                .liczba());
}

// Stops at the first failure, with one message and the focus on that field. True means only that
// the values can be read and reckoned with; the amount is not compared with what remains to be
// paid.
bool OknoZaplaty::polaPoprawne() const
{
    // Text that is no value would read as the empty date or as 0: a payment with no date, or of
    // nothing, or reckoned at no rate.
    for (PoleEdycji* pole :
         std::initializer_list<PoleEdycji*>{Pole.dataZaplaty, Pole.kwota, Pole.kurs, Pole.kwotaPln}) {
        std::string powod;
        // Null covers the currency fields of a home document. A hidden or disabled field is
        // skipped, since the user could not correct it.
        if (!pole || !pole->aktywna() || !pole->widoczna())
            continue;
        if (pole->poprawna(powod) && pole->czyWymagane() && pole->pusta())
            powod = "Pole \"" + pole->etykieta() + "\" musi być wypełnione.";
        // The reason text decides, not the result of poprawna(), so a field that refuses its value
        // has to give a reason.
        if (powod.empty())
            continue;
        Niepowodzenie(powod);
        pole->setInputFocus();
        return false;
    }
    // A payment in a foreign currency is reckoned at its rate, one in złoty by the sum paid:
    // without them it would be stored at no rate, and its cash document would hold no złoty.
    if (obca() && Pole.kurs->widoczna() && Pole.kurs->pobierzDana() <= Liczba(0)) {
        Niepowodzenie("Podaj kurs zapłaty w walucie " + Przytnij(Pole.waluta->pobierzDana()) + ".");
        Pole.kurs->setInputFocus();
        return false;
    }
    // An amount of 100 with 0 in złoty is refused, while 0 with 0 passes this check. Only zero is
    // refused, so a negative sum passes too.
    if (obca() && Pole.kwotaPln->widoczna() && Pole.kwotaPln->pobierzDana().zero()
        && !Pole.kwota->pobierzDana().zero()) {
        Niepowodzenie("Pole \"Kwota w PLN\" musi być wypełnione.");
        Pole.kwotaPln->setInputFocus();
        return false;
    }
    return true;
}

void OknoZaplaty::zbudujPrzyciski(const std::string& pomocOK, const std::string& pomocAnuluj)
{
    auto& o = drawingArea();
    // 210 is two buttons of 100 with a gap of 10: x = (660 - 210) / 2 = 225, the second button
    // starts at 335 and ends at 435, leaving 225 on the right as well.
    const int x = (Szerokosc - 210) / 2;
    przyciskOK_ = &o.dodaj<Przycisk>(Pozycja{x, 10}, Rozmiar{100, 25}, "OK", 9);
    przyciskOK_->skrotKlawiszowy(Klawisz::F2);
    przyciskOK_->helplink(pomocOK);
    // The call is virtual, so the derived window's own action runs.
    przyciskOK_->activate = [this] { zapiszZmiany(); };
    przyciskAnuluj_ = &o.dodaj<Przycisk>(Pozycja{x + 110, 10}, Rozmiar{100, 25}, "Anuluj", 24);
    przyciskAnuluj_->helplink(pomocAnuluj);
    przyciskAnuluj_->activate = [this] { anulujZmiany(); };
}
