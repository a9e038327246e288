#include "payments/roznice_kursowe.h"

#include <optional>

#include "host/ledger/funkcje_rozliczenia.h"
#include "host/ledger/typy_dokumentow.h"
#include "host/ledger/waluta.h"
#include "host/registers/edycja_wpisu.h"
#include "host/registers/firma.h"
#include "host/registers/klienci_specjalni.h"
#include "host/tables/pola.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"

namespace {

// The gain and loss columns of the revenue and expense ledger.
constexpr int KolumnaZysku = 8;
constexpr int KolumnaStraty = 13;

// The currencies of the payment and of the document, and which formula they call for.
enum class Para { BezRoznicy, ZaplataWZlotych, TaSamaWaluta };

Para para(const std::string& walutaDokumentu, const std::string& walutaZaplaty)
{
    const bool dokumentKrajowy = Waluta::krajowa(walutaDokumentu);
    const bool zaplataKrajowa = Waluta::krajowa(walutaZaplaty);
    if (dokumentKrajowy && zaplataKrajowa)
        return Para::BezRoznicy;
    if (!dokumentKrajowy && zaplataKrajowa)
        return Para::ZaplataWZlotych;
    if (dokumentKrajowy)
        return Para::BezRoznicy;
    return walutaDokumentu == walutaZaplaty ? Para::TaSamaWaluta : Para::BezRoznicy;
}

}   // namespace

bool RozniceKursowe::waliduj(const std::string& walutaDokumentu, const std::string& walutaZaplaty)
{
    const bool dokumentKrajowy = Waluta::krajowa(walutaDokumentu);
    const bool zaplataKrajowa = Waluta::krajowa(walutaZaplaty);
    if (zaplataKrajowa || walutaDokumentu == walutaZaplaty)
        return true;
    if (dokumentKrajowy)
        Niepowodzenie("Nie można wprowadzić zapłaty w innej walucie niż \"PLN\".");
    else
        Niepowodzenie("Nie można wprowadzić zapłaty w innej walucie niż waluta dokumentu \"" + walutaDokumentu
                      + R"(" lub "PLN".)");
    return false;
}

Kwota RozniceKursowe::oblicz(TypRozrachunku rozlTyp, const std::string& walutaDokumentu, const Liczba& kursDokumentu,
                             const std::string& walutaZaplaty, const Liczba& kursZaplaty, const Liczba& kwota,
                             const Liczba& kwotaPln)
{
    const bool naleznosc = rozlTyp == TypRozrachunku::Naleznosc;
    const Kwota brak = Kwota::zl({});
    // A rate of 0 is no rate at all: the host would leave the amount unconverted, and the
    // whole value would look like a difference.
    switch (para(walutaDokumentu, walutaZaplaty)) {
    case Para::ZaplataWZlotych: {
        if (kursDokumentu.zero())
            return brak;
        const Kwota zaksiegowano = Kwota(kwota, walutaDokumentu).wZlotych(kursDokumentu);
        const Kwota zaplacono = Kwota::zl(kwotaPln);
        return naleznosc ? zaplacono - zaksiegowano : zaksiegowano - zaplacono;
    }
    case Para::TaSamaWaluta: {
        if (kursDokumentu.zero() || kursZaplaty.zero())
            return brak;
        const Kwota zaplacono = Kwota(kwota, walutaZaplaty).wZlotych(kursZaplaty);
        const Kwota zaksiegowano = Kwota(kwota, walutaDokumentu).wZlotych(kursDokumentu);
        return naleznosc ? zaplacono - zaksiegowano : zaksiegowano - zaplacono;
    }
    case Para::BezRoznicy:
        break;
    }
    return brak;
}

std::string RozniceKursowe::tekstObliczenia(TypRozrachunku rozlTyp, const std::string& walutaDokumentu,
                                            const Liczba& kursDokumentu, const std::string& walutaZaplaty,
                                            const Liczba& kursZaplaty, const Liczba& kwota, const Liczba& kwotaPln,
                                            const Liczba& roznica, const Liczba& zaksiegowano)
{
    // Amounts with two decimals, rates with four, written the Polish way as the fields show them.
    // What was posted before is taken off before the result, so that the text adds up.
    const std::string cd = Przytnij(walutaDokumentu);
    const std::string a = kwota.polski(2) + " " + cd;
    const std::string p = kwotaPln.polski(2);
    const std::string d = (zaksiegowano.zero() ? "" : " - " + zaksiegowano.polski(2) + " PLN zaksięgowane wcześniej")
                          + " = " + roznica.polski(2) + " PLN";
    auto poKursie = [&](const Liczba& kurs) { return a + " * " + kurs.polski(4) + " PLN/" + cd; };
    const bool naleznosc = rozlTyp == TypRozrachunku::Naleznosc;
    switch (para(walutaDokumentu, walutaZaplaty)) {
    case Para::ZaplataWZlotych:
        return naleznosc ? p + " PLN - " + poKursie(kursDokumentu) + d
                         : poKursie(kursDokumentu) + " - " + p + " PLN" + d;
    case Para::TaSamaWaluta:
        return naleznosc ? poKursie(kursZaplaty) + " - " + poKursie(kursDokumentu) + d
                         : poKursie(kursDokumentu) + " - " + poKursie(kursZaplaty) + d;
    case Para::BezRoznicy:
        break;
    }
    return "";
}

std::string RozniceKursowe::znajdzKonto(int kolumna)
{
    constexpr int Prog = 50;
    int najlepszy = 0;
    std::string wynik;
    auto konta = OtworzZbior("KONTA");
    for (bool jest = konta.idzNaPoczatek(); jest; jest = konta.pomin()) {
        int punkty = 0;
        if (FunkcjeKsiegowe::kolumnaKsiazki(konta[KSIEGA]) == kolumna)
            punkty += 50;
        if (konta[REJESTR].zero())
            punkty += 25;
        // A later account must score strictly more, so the first of equals wins.
        if (punkty > najlepszy && punkty >= Prog) {
            najlepszy = punkty;
            wynik = konta[KONTO];
        }
    }
    return wynik;
}

bool RozniceKursowe::wprowadz(const std::string& numerDok, TypRozrachunku rozlTyp, const Data& dataZaplaty,
                              const Liczba& roznica, const std::string& walutaDokumentu, const Liczba& kursDokumentu,
                              const std::string& walutaZaplaty, const Liczba& kursZaplaty, const Liczba& kwota,
                              const Liczba& kwotaPln, std::function<void()> naKoniec, std::function<void()> bezWpisu,
                              const Liczba& zaksiegowano)
{
    auto zakoncz = [&] {
        if (naKoniec)
            naKoniec();
        return false;
    };
    if (roznica.zero())
        return zakoncz();
    if (!Pytanie("Czy chcesz teraz wprowadzić różnicę kursową?"))
        return zakoncz();
    if (dataZaplaty.rok() != RokKsiegowy()) {
        Niepowodzenie("Nie można obecnie zaksięgować różnicy kursowej. Proszę zaksięgować różnicę kursową w "
                      + std::to_string(dataZaplaty.rok()) + " roku.");
        if (bezWpisu)
            bezWpisu();
        return zakoncz();
    }

    const std::string obliczenie = tekstObliczenia(rozlTyp, walutaDokumentu, kursDokumentu, walutaZaplaty, kursZaplaty,
                                                   kwota, kwotaPln, roznica, zaksiegowano);
    const std::string rodzaj = roznica > 0 ? "Dodatnie różnice kursowe" : "Ujemne różnice kursowe";
    // A loss goes to the expense column as a positive amount; at a flat rate no column is used.
    const bool ryczalt = Ryczalt();
    std::string konto;
    Liczba kwotaWpisu = roznica;
    if (!ryczalt) {
        konto = znajdzKonto(roznica > 0 ? KolumnaZysku : KolumnaStraty);
        kwotaWpisu = roznica.bezwzgledna();
    }

    auto wpis = EdycjaWpisu::nowy("Księgowanie różnic kursowych");
    wpis->niePodlegaRozliczeniu();
    wpis->ustawKontrahenta(PlanKlientowSpecjalnych::pobierz("Księgowanie różnic kursowych", true));
    wpis->ustawOpis("Różnice kursowe " + Przytnij(numerDok));
    wpis->ustawNotatki(rodzaj + " " + Przytnij(numerDok) + " (" + obliczenie + ")");
    wpis->ustawKwoty({});
    wpis->ustawKonto(konto);
    wpis->ustawRejestr(0);
    wpis->moznaZmienicRodzajRejestru(false);
    wpis->ustawDate(dataZaplaty);
    wpis->ustawDateKsiegowania(dataZaplaty);
    wpis->wlaczeniePol();
    wpis->automatycznieWprowadzDowodWewnetrzny();
    wpis->ustawKwote(kwotaWpisu);
    // What the difference was reckoned from is read again in the entry's transaction: another
    // workstation may have posted this payment's difference meanwhile, and posting it again
    // would count it twice.
    wpis->bSprawdzWTransakcji = [numer = std::string(numerDok), dataZaplaty, kwota, waluta = walutaDokumentu,
                                 znane = Kwota::zl(zaksiegowano)]() -> std::optional<std::string> {
        const Kwota teraz = RozniceKursowe::zaksiegowano(numer, dataZaplaty, kwota, waluta);
        if (teraz == znane)
            return std::nullopt;
        return "Różnice kursowe tej zapłaty zostały w międzyczasie zaksięgowane na innym stanowisku: zaksięgowano "
               + teraz.tekst() + ", a nie " + znane.tekst()
               + ". Wpis nie został zapisany; otwórz różnice kursowe zapłaty ponownie.";
    };
    // Whether the editor saved the entry is known only once it has closed.
    auto zapisano = std::make_shared<bool>(false);
    wpis->bPoZapisie = [zapisano] { *zapisano = true; };
    wpis->bNaKoniec = [zapisano, bezWpisu = std::move(bezWpisu), naKoniec = std::move(naKoniec)] {
        if (!*zapisano && bezWpisu)
            bezWpisu();
        if (naKoniec)
            naKoniec();
    };
    if (!ryczalt && konto.empty())
        Niepowodzenie("Nie można było odnaleźć odpowiedniego konta księgowego. Dodatnie różnice kursowe powinny być "
                      "księgowane do kolumny PKPiR (8 - Pozostałe przychody) natomiast ujemne różnice kursowe do "
                      "kolumny (13 - pozostałe wydatki)");
    return true;
}

Kwota RozniceKursowe::zaksiegowano(const std::string& numerDok, const Data& dataZaplaty, const Liczba& kwota,
                                   const std::string& waluta)
{
    // The posting step describes its entry by the document number, dates it with the payment
    // date and writes the payment's amount into the notes after the kind of difference.
    const std::string numer = Przytnij(numerDok);
    const std::string opis = "Różnice kursowe " + numer;
    const std::string zysk = "Dodatnie różnice kursowe " + numer + " (";
    const std::string strata = "Ujemne różnice kursowe " + numer + " (";
    const std::string kwotaZaplaty = kwota.polski(2) + " " + Przytnij(waluta) + " * ";
    Kwota suma = Kwota::zl({});
    for (const char* tabela : {"DZIENNIK", "WPISY"}) {
        auto q = XQL(std::string("FROM ") + tabela + " WHERE ROK={1} AND DATA_DOK={2} AND OPIS={3}",
                     {dataZaplaty.rok(), dataZaplaty, opis});
        while (q.XqlNext()) {
            const std::string notatki = q[NOTATKI];
            const bool jestZysk = notatki.starts_with(zysk);
            if ((!jestZysk && !notatki.starts_with(strata)) || notatki.find(kwotaZaplaty) == std::string::npos)
                continue;
            // A loss is entered as a positive expense, or with its sign at a flat rate.
            const Kwota kwotaWpisu = Kwota::zl(Liczba(q[KWOTA]).bezwzgledna());
            suma += jestZysk ? kwotaWpisu : -kwotaWpisu;
        }
    }
    return suma;
}

// ---- the window ----

std::shared_ptr<RozniceKursowe> RozniceKursowe::nowy(const ObszarRoboczy& platnosc, Okno* rodzic)
{
    auto okno = std::make_shared<RozniceKursowe>();
    okno->init(platnosc, rodzic);
    return okno;
}

bool RozniceKursowe::init(const ObszarRoboczy& platnosc, Okno* rodzic)
{
    // Every look-up is in the current accounting year.
    klucz_ = KluczDokumentu{platnosc[NAZWA_SKR], platnosc[NUMER_DOK], platnosc[DATA_DOK], BiezacyRokKsiegowy()};
    {
        const auto dokument = XQLDOKUMENTKSIEGOWY(*klucz_);
        if (!dokument) {
            Niepowodzenie("Nie można wprowadzić różnic kursowych dla tego dokumentu.");
            return false;
        }
        dTerminP = dokument[TERMIN_P];
        nRozlTyp = TypRozrachunkuZ(dokument[ROZL_TYP]);
        cWaluta = dokument[WALUTA];
        nKurs = dokument[KURS];
        cTabela = dokument[TABELA];
        dTabela = dokument[TABELA_D];
    }
    if (!Waluta::obca(cWaluta)) {
        Niepowodzenie("Nie można wprowadzić różnicy kursowej dla dokumentu w walucie krajowej.");
        return false;
    }

    OknoModalne::init({660, 260}, "Wprowadzanie różnic kursowych", rodzic);
    wierszeWalut_ = true;
    zbudujPola(false, {});
    Pole.dataZaplaty->disable();
    Pole.forma->disable();
    Pole.kwota->disable();
    Pole.uwagi->disable();
    auto& o = drawingArea();
    o.dodaj<Napis>(Pozycja{230, 105}, "Zaksięgowano");
    poleZaksiegowano_ = &o.dodaj<PoleZlotowki>(Pozycja{320, 105}, Rozmiar{100, 20}, "zł");
    poleZaksiegowano_->Ustaw(9, 2, true);
    poleZaksiegowano_->disable();
    poleZaksiegowano_->helplink("Różnice kursowe tej zapłaty zaksięgowane wcześniej.");
    wypelnijPola(platnosc);
    polaczZdarzenia();
    // The rows as the stored payment moved its money, with its difference.
    zmianaWaluty(false);
    zbudujPrzyciski("Naciśnij jeśli chcesz wprowadzić różnice kursową", "Naciśnij jeśli chcesz zamknąć to okno");
    show();
    return true;
}

void RozniceKursowe::wypelnijPola(const ObszarRoboczy& platnosc)
{
    const Kwota wartosc = FunkcjeRozliczenia::wartoscRozrachunkuDokumentuWWalucie(*klucz_);
    // KWOTA is in the document's currency.
    const Kwota kwota(platnosc[KWOTA], cWaluta);
    // What was paid before this payment.
    const Kwota zaplacono = FunkcjeRozliczenia::zaplaconoZaDokumentWWalucie(*klucz_) - kwota;
    const Data data = platnosc[DATA];
    const Liczba kurs = platnosc[KURS];
    zaksiegowano_ = zaksiegowano(klucz_->numerDok, data, kwota.liczba(), cWaluta);
    Pole.numer->ustawDana(klucz_->numerDok);
    Pole.dataZaplaty->ustawDana(data);
    Pole.terminZaplaty->ustawDana(dTerminP);
    Pole.forma->ustawDana(platnosc[FORMA_P]);
    Pole.kwota->ustawDana(kwota.liczba());
    Pole.zaplacono->ustawDana(zaplacono.liczba());
    Pole.wartosc->ustawDana(wartosc.liczba());
    // A payment of a foreign document is stored at rate 0 when it moved złoty.
    Pole.waluta->ustawDana(kurs.zero() ? "PLN" : cWaluta);
    Pole.kurs->ustawDana(kurs);
    Pole.kurs->ustawTabele(platnosc[TABELA], platnosc[TABELA_D]);
    // The złoty sum is not stored; what was posted for the payment tells it: the sum whose
    // difference that was.
    Kwota kwotaPln = Kwota::zl({});
    if (kurs.zero() && !zaksiegowano_.zero()) {
        const Kwota zaksiegowanaWartosc = kwota.wZlotych(nKurs);
        kwotaPln = nRozlTyp == TypRozrachunku::Naleznosc ? zaksiegowanaWartosc + zaksiegowano_
                                                         : zaksiegowanaWartosc - zaksiegowano_;
    }
    Pole.kwotaPln->ustawDana(kwotaPln.liczba());
    poleZaksiegowano_->ustawDana(zaksiegowano_.liczba());
    Pole.uwagi->ustawDana(platnosc[UWAGI]);
    ustawWalutyDokumentu();
}

bool RozniceKursowe::wZlotych() const
{
    return Waluta::krajowa(Pole.waluta->pobierzDana());
}

void RozniceKursowe::obliczRozniceKursowe() const
{
    const std::string walutaDokumentu = Pole.walutaDokumentu->pobierzDana();
    const std::string waluta = Pole.waluta->pobierzDana();
    // No difference to show while the fields give none to reckon: a pair of currencies that
    // makes none, a payment in the document's currency without its rate, or złoty paid for it
    // that are not typed yet (they are never nothing). What was posted is not taken back then.
    const bool bezKwotyPln = wZlotych() && Pole.kwotaPln->pobierzDana().zero() && !Pole.kwota->pobierzDana().zero();
    const bool bezKursu = !wZlotych() && Pole.kurs->pobierzDana().zero();
    if (para(walutaDokumentu, waluta) == Para::BezRoznicy || bezKwotyPln || bezKursu) {
        Pole.roznica->ustawDana(Liczba());
        return;
    }
    const Kwota roznica = oblicz(nRozlTyp, walutaDokumentu, Pole.kursDokumentu->pobierzDana(), waluta,
                                 Pole.kurs->pobierzDana(), Pole.kwota->pobierzDana(), Pole.kwotaPln->pobierzDana());
    Pole.roznica->ustawDana((roznica - zaksiegowano_).liczba());
}

bool RozniceKursowe::polaWypelnione()
{
    // A key presses OK without leaving the field typed in, so nothing has reacted to it yet:
    // the rows and the difference become what leaving it would make them, and that is checked.
    zmianaWaluty(false);
    if (!polaPoprawne())
        return false;
    if (wZlotych() && Pole.kwotaPln->pobierzDana().zero() && !Pole.kwota->pobierzDana().zero()) {
        Niepowodzenie("Pole \"Kwota w PLN\" musi być wypełnione.");
        Pole.kwotaPln->setInputFocus();
        return false;
    }
    if (Pole.roznica->pobierzDana().zero()) {
        Niepowodzenie("Różnice kursowe wynoszą zero.");
        return false;
    }
    if (!waliduj(Pole.walutaDokumentu->pobierzDana(), Pole.waluta->pobierzDana())) {
        Pole.waluta->setInputFocus();
        return false;
    }
    return true;
}

void RozniceKursowe::zapiszZmiany()
{
    if (!polaWypelnione())
        return;
    auto self = std::static_pointer_cast<RozniceKursowe>(shared_from_this());
    // Pressed once: the posting step or its editor now decides when the window closes.
    przyciskOK_->disable();
    wprowadz(
        klucz_->numerDok, nRozlTyp, Pole.dataZaplaty->pobierzDana(), Pole.roznica->pobierzDana(),
        Pole.walutaDokumentu->pobierzDana(), Pole.kursDokumentu->pobierzDana(), Pole.waluta->pobierzDana(),
        Pole.kurs->pobierzDana(), Pole.kwota->pobierzDana(), Pole.kwotaPln->pobierzDana(), [self] { self->destroy(); },
        {}, zaksiegowano_.liczba());
}

void RozniceKursowe::anulujZmiany()
{
    if (Pytanie("Czy chcesz anulować wprowadzanie różnicy kursowej?"))
        destroy();
}

const OpisKlasy* ROZNICEKURSOWE()
{
    static const OpisKlasy opis{
        "RozniceKursowe",
        nullptr,
        [] { return std::make_shared<RozniceKursowe>(); },
        {},
        "Różnice kursowe liczy się dla wskazanej zapłaty w oknie Zapłaty → Zestawienie zapłat dla dokumentów."};
    return &opis;
}
