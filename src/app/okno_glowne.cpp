#include "app/okno_glowne.h"

#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>

#include <map>

#include "app/import_polecenia.h"
#include "app/modul_rozliczen.h"
#include "app/okno_ustawien.h"
#include "host/registers/klienci_specjalni.h"
#include "host/registers/plan_przelewow.h"
#include "host/tables/magazyn.h"
#include "host/tables/opis_tabeli.h"
#include "host/windows/dialogi.h"
#include "host/windows/dialogi_plikow.h"
#include "host/windows/okno.h"

const std::vector<OknoGlowne::Pozycja>& OknoGlowne::pozycje()
{
    static const std::vector<Pozycja> lista = {
        {"&Bank", "&Rejestr bankowy", "PLANBANKU", nullptr},
        {"&Bank", "&Konta bankowe", "PLANKONTBANKOWYCH", nullptr},
        {"&Rozrachunki", "Rozrachunki z &kontrahentami", "PLANROZLICZENIAKONTRAHENTOW", nullptr},
        {"&Bank", "&Polecenia przelewu", nullptr, [] { PlanPrzelewow::nowy(); }},
        {"&Kasa", "&Kasa", "PLANKASY", nullptr},
        {"Kon&trahenci", "Kontrahenci &specjalni", nullptr, [] { PlanKlientowSpecjalnych::nowy(); }},
        {"&Odsetki", "&Stawki odsetkowe", "PLANSTAWEKODSETKI", nullptr},
        {"Ko&mpensaty", "&Nowa kompensata", "EDYCJAKOMPENSATY", nullptr},
        {"Ko&mpensaty", "&Rejestr kompensat", "ZESTAWIENIEKOMPENSAT", nullptr},
        {"&Zapłaty", "Zestawienie zapłat dla &dokumentów", "ZESTAWIENIEZAPLATDLADOKUMENTOW", nullptr},
        {"&Zapłaty", "&Zestawienie zapłat", "ZESTAWIENIEZAPLAT", nullptr},
        {"&Odsetki", "&Odsetki od należności", "PLANODSETEK", nullptr},
        {"&Rozrachunki", "Terminarz &należności", "TERMINARZNALEZNOSCI", nullptr},
        {"&Rozrachunki", "Terminarz &zobowiązań", "TERMINARZZOBOWIAZAN", nullptr},
        {"&Rozrachunki", "Zestawienie n&ależności", "ZESTAWIENIENALEZNOSCI", nullptr},
        {"&Rozrachunki", "Zestawienie z&obowiązań", "ZESTAWIENIEZOBOWIAZAN", nullptr},
        {"&Rozrachunki", "Zestawienie &rozrachunków", "ZESTAWIENIEROZRACHUNKOW", nullptr},
        {"&Rozrachunki", "&Potwierdzenie salda", "POTWIERDZENIESALDA", nullptr},
    };
    return lista;
}

OknoGlowne::OknoGlowne(const ModulRozliczen& modul, const std::string& firma, int rok) : modul_(modul), firma_(firma)
{
    setWindowTitle(QString::fromStdString(tytul(modul.tytul(), firma, rok)));
    napis_ = new QLabel(this);
    napis_->setAlignment(Qt::AlignCenter);
    napis_->setText(QString::fromStdString(firma + "\nRok księgowy " + std::to_string(rok)));
    setCentralWidget(napis_);

    QMenu* plik = menuBar()->addMenu("&Firma");
    plik->addAction("Zmień &rok księgowy...", this, [this] {
        bool ok = false;
        const int rok = QInputDialog::getInt(this, "Rok księgowy", "Rok księgowy:", RokKsiegowy(), 1900, 2999, 1, &ok);
        if (ok)
            WykonajBezpiecznie([&] { zmienRok(rok); });
    });
    plik->addAction("&Dane firmy i ustawienia...", this, [] { WykonajBezpiecznie([] { OknoUstawien::nowe(); }); });
    plik->addAction("&Import tabeli...", this, [this] { WykonajBezpiecznie([this] { importujTabele(); }); });
    plik->addSeparator();
    plik->addAction("&Zakończ", this, [this] { close(); });

    std::map<std::string, QMenu*> menu;
    for (const auto& p : pozycje()) {
        auto& m = menu[p.menu];
        if (!m)
            m = menuBar()->addMenu(QString::fromUtf8(p.menu));
        if (p.oknoHosta) {
            m->addAction(QString::fromUtf8(p.podpis), this,
                         [otworzOkno = p.oknoHosta] { WykonajBezpiecznie(otworzOkno); });
            continue;
        }
        const std::string funkcja = p.funkcjaKlasy;
        m->addAction(QString::fromUtf8(p.podpis), this,
                     [this, funkcja] { WykonajBezpiecznie([&] { otworz(funkcja); }); });
    }
    resize(1024, 700);
}

bool OknoGlowne::otworz(const std::string& funkcjaKlasy)
{
    FunkcjaKlasy f = modul_.funkcjaKlasy(funkcjaKlasy);
    if (!f)
        return false;
    if (const OpisKlasy* opis = f(); !opis->otwieranaZ.empty()) {
        Niepowodzenie(opis->otwieranaZ);
        return false;
    }
    // The window keeps itself alive while it is open.
    (void)f()->utworz();
    return true;
}

void OknoGlowne::importujTabele()
{
    QStringList tabele;
    for (const auto& t : DefinicjeTabel())
        if (!t.tymczasowa)
            tabele << QString::fromStdString(t.nazwa);
    bool ok = false;
    const QString tabela = QInputDialog::getItem(this, "Import tabeli", "Tabela:", tabele, 0, false, &ok);
    if (!ok)
        return;
    const std::string plik = WybierzPlikDoOtwarcia("Importuj dane z pliku...",
                                                   {{"Plik CSV (*.csv)", "*.csv"}, {"Wszystkie pliki (*.*)", "*"}});
    if (plik.empty())
        return;
    Powiadomienie(ImportujTabele(tabela.toStdString(), plik, nullptr));
}

void OknoGlowne::zmienRok(int rok)
{
    // The windows of one year close before another opens.
    for (auto& o : Okno::otwarte())
        o->destroy();
    Magazyn::biezacy().ustawRokKsiegowy(rok);
    setWindowTitle(QString::fromStdString(tytul(modul_.tytul(), firma_, rok)));
    napis_->setText(QString::fromStdString(firma_ + "\nRok księgowy " + std::to_string(rok)));
}

std::string OknoGlowne::tytul(const std::string& tytulModulu, const std::string& firma, int rok)
{
    return tytulModulu + " \u2013 " + firma + " \u2013 " + std::to_string(rok);
}
