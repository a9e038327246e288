#include "host/windows/przegladarka.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <optional>

#include "host/windows/dialogi.h"
#include "host/windows/przegladarka_impl.h"
#include "host/windows/qt_impl.h"

namespace {

// Whether a cell of the column may be wider than `szerokosc`: a text may; a figure or a date
// column as wide as its widest possible value (a ten-digit amount with its minus) needs no
// reading, which for a figure may mean reckoning it.
bool mozeWystawac(const KolumnaPrzegladarki& c, int szerokosc, const MiaraKomorek& miara)
{
    const QString najszersza = c.typ == Typ::Liczba
                                   ? QString::fromStdString(Liczba::zTekstu("-9999999999.99").polski(c.miejsca))
                               : c.typ == Typ::Data ? QString("00-00-0000")
                                                    : QString();
    return c.typ == Typ::Tekst || najszersza.isEmpty() || miara.szerokosc(najszersza) > szerokosc;
}

// Fits the columns to the list, when it has rows, by the rows it shows then. A text column needs
// the room of its widest cell and of its heading; a figure or a date column the room it was
// built with, or more when a cell needs more, since a figure is never cut. The text columns
// whose cells would be cut get that room, and those that leave room empty give it up, each in
// proportion to what it can spare and never more than is wanted: no name is cut for the sake of an
// empty column, and when every column then fits within the list, none is out of sight. A list too
// narrow even so shares the room its columns were built with in the same way and scrolls sideways
// as before, until a later fill finds it wider. A list with no rows yet keeps the widths its
// columns ask for: nothing tells yet what its cells will need.
// `bazowe` are the widths the columns were built with. True when the columns fit within the list.
bool dopasujKolumny(QTableView* w, const std::vector<KolumnaPrzegladarki>& kolumny, const std::vector<int>& bazowe,
                    int dostepne, std::size_t wierszy,
                    const std::function<std::string(std::size_t, std::size_t)>& tekst)
{
    if (wierszy == 0 || dostepne <= 0)
        return false;
    const MiaraKomorek miara(*w, w->font());
    const QFontMetrics naglowki(w->horizontalHeader()->font());
    const int margines = 2 * w->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, w->horizontalHeader()) + 4;
    const std::size_t n = kolumny.size();
    std::vector<int> szerokosc(n);
    std::vector<int> potrzebna(n);
    int suma = 0;
    int zapas = 0;   // the room the text columns leave empty
    for (std::size_t k = 0; k < n; ++k)
        szerokosc[k] = k < bazowe.size() ? bazowe[k] : w->columnWidth(static_cast<int>(k));
    std::vector<bool> czytana(n);
    for (std::size_t k = 0; k < n; ++k)
        czytana[k] = mozeWystawac(kolumny[k], szerokosc[k], miara);
    // Read row by row: a row's cells are read from one record.
    std::vector<int> komorki(n, 0);
    for (std::size_t r = 0; r < wierszy; ++r)
        for (std::size_t k = 0; k < n; ++k)
            if (czytana[k])
                komorki[k] = std::max(komorki[k], miara.szerokosc(QString::fromStdString(tekst(r, k))));
    for (std::size_t k = 0; k < n; ++k) {
        int p = komorki[k];
        if (kolumny[k].typ == Typ::Tekst) {
            for (const QString& linia : QString::fromStdString(kolumny[k].naglowek).split('\r'))
                p = std::max(p, naglowki.horizontalAdvance(linia) + margines);
            potrzebna[k] = p;
            zapas += std::max(0, szerokosc[k] - p);
        } else {
            potrzebna[k] = std::max(szerokosc[k], p);
        }
        suma += potrzebna[k];
    }
    // A list that cannot show them all keeps the room its columns take together, shared anew.
    int razem = 0;
    for (const int sz : szerokosc)
        razem += sz;
    const int miejsce = suma <= dostepne ? dostepne : std::max(dostepne, razem);
    if (suma > miejsce) {
        // Too narrow to share: every column gets what its cells need, and the list scrolls.
        for (std::size_t k = 0; k < n; ++k)
            w->setColumnWidth(static_cast<int>(k), std::max(potrzebna[k], szerokosc[k]));
        return false;
    }
    // What the spare columns keep of their spare room.
    const int zostaje = std::min(zapas, miejsce - suma);
    for (std::size_t k = 0; k < n; ++k) {
        const int wolne = std::max(0, szerokosc[k] - potrzebna[k]);
        const int nowa =
            potrzebna[k] + (zapas > 0 ? static_cast<int>(static_cast<long long>(wolne) * zostaje / zapas) : 0);
        if (nowa != w->columnWidth(static_cast<int>(k)))
            w->setColumnWidth(static_cast<int>(k), nowa);
    }
    return suma <= dostepne;
}

// Whether a cell the list shows now is wider than its column: its rows have changed since the
// columns were fitted to them. Only the columns whose cells may be wider are read, at every fill.
bool komorkaWystaje(QTableView* w, const std::vector<KolumnaPrzegladarki>& kolumny, std::size_t wierszy,
                    const std::function<std::string(std::size_t, std::size_t)>& tekst)
{
    const std::size_t kolumn = kolumny.size();
    const MiaraKomorek miara(*w, w->font());
    const int najszerszy = std::max(1, QFontMetrics(w->font()).maxWidth());
    std::vector<int> szerokosci(kolumn, 0);   // 0: a column not to read
    for (std::size_t k = 0; k < kolumn; ++k) {
        const int jest = w->columnWidth(static_cast<int>(k));
        if (!w->isColumnHidden(static_cast<int>(k)) && mozeWystawac(kolumny[k], jest, miara))
            szerokosci[k] = jest;
    }
    for (std::size_t r = 0; r < wierszy; ++r)
        for (std::size_t k = 0; k < kolumn; ++k) {
            const int jest = szerokosci[k];
            if (jest == 0)
                continue;
            const QString t = QString::fromStdString(tekst(r, k));
            // Most cells are short: one that fits at the widest letter, with room for one more
            // for an overhang of its last, is not laid out.
            if ((t.size() + 1) * najszerszy + miara.obok() <= jest)
                continue;
            if (miara.szerokosc(t) > jest)
                return true;
        }
    return false;
}

}   // namespace

PrzegladarkaBazowa::PrzegladarkaBazowa(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar)
    : Kontrolka(obszar, pozycja, rozmiar), p_(std::make_unique<PrzegladarkaImpl>())
{
    // The list, and under it the sums of the columns that are summed.
    auto* kontener = new QWidget(obszar.widget);
    auto* uklad = new QVBoxLayout(kontener);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    QTableView* w = NowyWidokPrzegladarki(*this, kontener);
    uklad->addWidget(w);
    w->setSelectionBehavior(QAbstractItemView::SelectRows);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves a list of rows for the window's next control; only a list edited cell by cell
    // walks its cells with it.
    w->setTabKeyNavigation(false);
    w->setAlternatingRowColors(false);
    w->setItemDelegate(NowyRysownikKomorek(w));
    w->verticalHeader()->hide();
    w->verticalHeader()->setDefaultSectionSize(NaPiksele(18));
    w->horizontalHeader()->setHighlightSections(false);
    w->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    w->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                       | QAbstractItemView::AnyKeyPressed);
    p_->widok = w;
    // The focus given to the browser goes to its list.
    kontener->setFocusProxy(w);
    p_->model = new ModelPrzegladarki(*this);
    w->setModel(p_->model);

    QObject::connect(w, &QTableView::doubleClicked, w, [this](const QModelIndex& i) {
        if (!kolumny_[static_cast<std::size_t>(i.column())].zapisz && itemSelected) {
            auto akcja = itemSelected;
            WykonajBezpiecznie(akcja);
        }
    });
    QObject::connect(w->selectionModel(), &QItemSelectionModel::currentRowChanged, w, [this](const QModelIndex& i) {
        if (!i.isValid())
            return;
        WykonajBezpiecznie([&] {
            przejdzDo(static_cast<std::size_t>(i.row()));
            if (itemMarked)
                itemMarked();
        });
    });
    QObject::connect(w->horizontalHeader(), &QHeaderView::sectionClicked, w, [this](int sekcja) {
        const int porzadek = kolumny_[static_cast<std::size_t>(sekcja)].porzadek;
        if (porzadek > 0)
            WykonajBezpiecznie([&] { sortuj(porzadek); });
    });
    osadz(std::make_unique<KontrolkaImpl>(kontener));
}

PrzegladarkaBazowa::~PrzegladarkaBazowa() = default;

void PrzegladarkaBazowa::zbuduj()
{
    auto* w = p_->widok;
    const QFontMetrics fm(w->font());
    p_->utworzona = true;
    // The first fill makes the columns, which then get their widths.
    refreshAll();
    const QFontMetrics naglowki(w->horizontalHeader()->font());
    const int margines = 2 * w->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, w->horizontalHeader()) + 4;
    for (std::size_t i = 0; i < kolumny_.size(); ++i) {
        int szerokosc = fm.horizontalAdvance('0') * kolumny_[i].szerokosc + 8;
        // Never narrower than its heading, so that the heading of a narrow column is read whole.
        for (const QString& linia : QString::fromStdString(kolumny_[i].naglowek).split('\r'))
            szerokosc = std::max(szerokosc, naglowki.horizontalAdvance(linia) + margines);
        w->setColumnWidth(static_cast<int>(i), szerokosc);
    }
    p_->szerokosciUstalone = true;
    p_->bazowe.clear();
    for (std::size_t i = 0; i < kolumny_.size(); ++i)
        p_->bazowe.push_back(w->columnWidth(static_cast<int>(i)));
    dopasuj();
    w->horizontalHeader()->setFixedHeight(fm.height() * std::max(1, Wiersze) + 8);
    ulozZamrozona();
}

void PrzegladarkaBazowa::dopasuj()
{
    if (!p_->szerokosciUstalone || p_->model->wiersze_ == 0)
        return;
    auto* w = p_->widok;
    // The list's inner width, with room for an upright scroll bar; the window may hold less of
    // the list than it was given.
    const QWidget* kontener = impl().widget;
    const int szerokosc = kontener && kontener->width() > 0 ? kontener->width() : NaPiksele(rozmiar_.szerokosc);
    const int dostepne =
        szerokosc - 2 * w->frameWidth() - w->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w) - 2;
    const auto widoczne = std::min<std::size_t>(
        p_->model->wiersze_, static_cast<std::size_t>(std::max(1, NaPiksele(rozmiar_.wysokosc) / NaPiksele(18))));
    // The rows in sight: a list that stands at its end (the registers open on their last rows)
    // shows those, not its first ones. Each cell is read once at most, for both the test and the
    // fitting.
    const std::size_t pierwszy =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(0, w->rowAt(0))), p_->model->wiersze_ - widoczne);
    const std::size_t n = kolumny_.size();
    std::vector<std::optional<std::string>> teksty(widoczne * n);
    const auto komorka = [this, &teksty, n, pierwszy](std::size_t r, std::size_t k) {
        auto& t = teksty[r * n + k];
        if (!t)
            t = tekstKomorki(pierwszy + r, k);
        return *t;
    };
    // Rows that came later (a statement read in, another account) may be wider than those the
    // columns were fitted to: then they are fitted again, whatever room the list has.
    const bool wystaje = komorkaWystaje(w, kolumny_, widoczne, komorka);
    if (p_->dopasowana && !wystaje)
        return;
    // Columns that did not fit in this room are not measured again on each refill of the list,
    // which follows every move in the list beside it: only a list given more room, or rows that
    // no longer fit, try again.
    if (dostepne <= p_->niedopasowanaPrzy && !wystaje)
        return;
    // A column is never narrower than its total.
    std::vector<int> bazowe = p_->bazowe;
    for (std::size_t k = 0; k < bazowe.size() && k < p_->naSumy.size(); ++k)
        bazowe[k] = std::max(bazowe[k], p_->naSumy[k]);
    p_->dopasowana = dopasujKolumny(w, kolumny_, bazowe, dostepne, widoczne, komorka);
    if (!p_->dopasowana)
        p_->niedopasowanaPrzy = dostepne;
}

// The sums under the list, made when a list first has a summed column: most lists have none, and
// a table of its own costs a list about as much as its first rows.
QTableWidget* PrzegladarkaImpl::utworzSumy()
{
    if (sumy)
        return sumy;
    auto* kontener = widok->parentWidget();
    sumy = new QTableWidget(1, 0, kontener);
    sumy->horizontalHeader()->hide();
    sumy->verticalHeader()->hide();
    sumy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sumy->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sumy->setFocusPolicy(Qt::NoFocus);
    sumy->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sumy->setSelectionMode(QAbstractItemView::NoSelection);
    sumy->verticalHeader()->setDefaultSectionSize(NaPiksele(18));
    sumy->setFixedHeight(NaPiksele(18) + 4);
    sumy->hide();
    kontener->layout()->addWidget(sumy);
    QObject::connect(widok->horizontalHeader(), &QHeaderView::sectionResized, sumy,
                     [s = sumy](int k, int, int szerokosc) { s->setColumnWidth(k, szerokosc); });
    QObject::connect(widok->horizontalScrollBar(), &QScrollBar::valueChanged, sumy->horizontalScrollBar(),
                     &QScrollBar::setValue);
    return sumy;
}

void PrzegladarkaBazowa::odswiezSumy()
{
    bool sa = false;
    for (const auto& k : kolumny_)
        sa = sa || k.sumowana;
    if (!sa) {
        if (p_->sumy)
            p_->sumy->hide();
        return;
    }
    auto* sumy = p_->utworzSumy();
    sumy->setColumnCount(static_cast<int>(kolumny_.size()));
    std::vector<std::size_t> sumowane;
    for (std::size_t c = 0; c < kolumny_.size(); ++c)
        if (kolumny_[c].sumowana)
            sumowane.push_back(c);
    const std::vector<Liczba> wartosci = policzSumy(sumowane);
    // A total is never cut: a column narrower than its total is fitted again with the room the
    // total needs.
    QFont gruba = sumy->font();
    gruba.setBold(true);
    const MiaraKomorek miara(*sumy, gruba);
    p_->naSumy.assign(kolumny_.size(), 0);
    bool szersze = false;
    for (std::size_t i = 0; i < sumowane.size(); ++i) {
        const std::size_t c = sumowane[i];
        p_->naSumy[c] = miara.szerokosc(QString::fromStdString(wartosci[i].polski(kolumny_[c].miejsca)));
        szersze = szersze || p_->naSumy[c] > p_->widok->columnWidth(static_cast<int>(c));
    }
    if (szersze && p_->szerokosciUstalone) {
        p_->dopasowana = false;
        p_->niedopasowanaPrzy = -1;
        dopasuj();
    }
    std::size_t nastepna = 0;
    for (std::size_t c = 0; c < kolumny_.size(); ++c) {
        sumy->setColumnWidth(static_cast<int>(c), p_->widok->columnWidth(static_cast<int>(c)));
        auto* pozycja = new QTableWidgetItem(
            kolumny_[c].sumowana ? QString::fromStdString(wartosci[nastepna++].polski(kolumny_[c].miejsca))
            : c == 0             ? QString("Razem")
                                 : QString());
        pozycja->setTextAlignment(kolumny_[c].sumowana ? Qt::AlignRight | Qt::AlignVCenter
                                                       : Qt::AlignLeft | Qt::AlignVCenter);
        pozycja->setFont(gruba);
        sumy->setItem(0, static_cast<int>(c), pozycja);
    }
    sumy->show();
    ulozZamrozona();
}

void PrzegladarkaBazowa::refreshAll()
{
    if (!p_->utworzona)
        return;
    ++p_->odczytow;
    const std::size_t byl = biezacyWiersz();
    const std::size_t kolumna = biezacaKolumna();
    // A reset of the model gives every column the header's default width; the widths the list
    // was built with, or the user dragged, stay.
    auto* w = p_->widok;
    std::vector<int> szerokosci;
    szerokosci.reserve(static_cast<std::size_t>(w->horizontalHeader()->count()));
    for (int k = 0; k < w->horizontalHeader()->count(); ++k)
        szerokosci.push_back(w->columnWidth(k));
    p_->model->przelicz();
    for (int k = 0; k < static_cast<int>(szerokosci.size()); ++k)
        w->setColumnWidth(k, szerokosci[static_cast<std::size_t>(k)]);
    dopasuj();
    odswiezSumy();
    ulozZamrozona();
    // The row that was current stays current when the list still shows it, wherever it now is;
    // else the row in its place. A list left with no row tells its panes, which then show none.
    const std::size_t wiersz = wierszBiezacego().value_or(byl);
    if (p_->model->wiersze_ > 0 && komorkowy_)
        ustawKomorke(std::min(wiersz, p_->model->wiersze_ - 1), kolumna);
    else if (p_->model->wiersze_ > 0)
        ustawWiersz(std::min(wiersz, p_->model->wiersze_ - 1));
    else if (itemMarked)
        WykonajBezpiecznie(itemMarked);
}

void PrzegladarkaBazowa::skoczNaKoniec()
{
    if (p_->model->wiersze_ > 0)
        ustawWiersz(p_->model->wiersze_ - 1);
}

void PrzegladarkaBazowa::skoczNaPoczatek()
{
    if (p_->model->wiersze_ > 0)
        ustawWiersz(0);
}

// The first columns stay in place: a second view of the same rows, showing those columns only,
// lies over the list's left edge and scrolls up and down with it; under a list with sums, a second
// row of sums lies over theirs in the same way.
void PrzegladarkaBazowa::zamrozKolumny(std::size_t n)
{
    p_->zamrozonych = static_cast<int>(n);
    if (n == 0) {
        delete p_->zamrozona;
        p_->zamrozona = nullptr;
        delete p_->sumyZamrozone;
        p_->sumyZamrozone = nullptr;
        return;
    }
    if (p_->zamrozona) {
        ulozZamrozona();
        return;
    }
    auto* w = p_->widok;
    auto* z = new QTableView(w);
    z->setModel(p_->model);
    z->setItemDelegate(NowyRysownikKomorek(z));
    z->setSelectionModel(w->selectionModel());
    z->setFocusPolicy(Qt::NoFocus);
    z->verticalHeader()->hide();
    z->verticalHeader()->setDefaultSectionSize(w->verticalHeader()->defaultSectionSize());
    z->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    z->horizontalHeader()->setHighlightSections(false);
    z->setSelectionBehavior(QAbstractItemView::SelectRows);
    z->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    z->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    z->setFrameShape(QFrame::NoFrame);
    w->viewport()->stackUnder(z);
    QObject::connect(z->verticalScrollBar(), &QScrollBar::valueChanged, w->verticalScrollBar(), &QScrollBar::setValue);
    QObject::connect(w->verticalScrollBar(), &QScrollBar::valueChanged, z->verticalScrollBar(), &QScrollBar::setValue);
    QObject::connect(w->horizontalHeader(), &QHeaderView::sectionResized, z, [this](int k, int, int) {
        if (k < p_->zamrozonych)
            ulozZamrozona();
    });
    p_->zamrozona = z;
    // Laid out again whenever the list changes its size.
    struct PoZmianieRozmiaru : QObject {
        PrzegladarkaBazowa* p;
        explicit PoZmianieRozmiaru(PrzegladarkaBazowa* przegladarka, QObject* rodzic) : QObject(rodzic), p(przegladarka)
        {}
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Resize)
                p->ulozZamrozona();
            return QObject::eventFilter(o, e);
        }
    };
    w->installEventFilter(new PoZmianieRozmiaru(this, z));
    ulozZamrozona();
    z->show();
}

void PrzegladarkaBazowa::ulozZamrozona()
{
    auto* z = p_->zamrozona;
    if (!z)
        return;
    auto* w = p_->widok;
    const int n = p_->zamrozonych;
    int szerokosc = 0;
    for (int k = 0; k < p_->model->columnCount({}); ++k) {
        z->setColumnHidden(k, k >= n);
        if (k < n) {
            z->setColumnWidth(k, w->columnWidth(k));
            szerokosc += w->columnWidth(k);
        }
    }
    z->horizontalHeader()->setFixedHeight(w->horizontalHeader()->height());
    z->setGeometry(w->frameWidth(), w->frameWidth(), szerokosc,
                   w->viewport()->height() + w->horizontalHeader()->height());
    auto* s = p_->sumy;
    if (!s || s->isHidden()) {
        if (p_->sumyZamrozone)
            p_->sumyZamrozone->hide();
        return;
    }
    auto*& zs = p_->sumyZamrozone;
    if (!zs) {
        zs = new QTableWidget(1, 0, s);
        zs->horizontalHeader()->hide();
        zs->verticalHeader()->hide();
        zs->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        zs->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        zs->setFocusPolicy(Qt::NoFocus);
        zs->setEditTriggers(QAbstractItemView::NoEditTriggers);
        zs->setSelectionMode(QAbstractItemView::NoSelection);
        zs->setFrameShape(QFrame::NoFrame);
        zs->verticalHeader()->setDefaultSectionSize(s->verticalHeader()->defaultSectionSize());
    }
    zs->setColumnCount(n);
    for (int k = 0; k < n && k < s->columnCount(); ++k) {
        zs->setColumnWidth(k, w->columnWidth(k));
        const QTableWidgetItem* pozycja = s->item(0, k);
        zs->setItem(0, k, pozycja ? pozycja->clone() : new QTableWidgetItem);
    }
    zs->setGeometry(s->frameWidth(), s->frameWidth(), szerokosc, s->height() - 2 * s->frameWidth());
    zs->show();
    zs->raise();
}

void PrzegladarkaBazowa::przeskalujProporcjonalnie(int najwezsza)
{
    auto* w = p_->widok;
    int razem = 0;
    int stale = 0;
    for (int k = 0; k < static_cast<int>(kolumny_.size()); ++k) {
        if (kolumny_[static_cast<std::size_t>(k)].szerokosc < najwezsza)
            stale += w->columnWidth(k);
        else
            razem += w->columnWidth(k);
    }
    const int dostepne = w->viewport()->width() > 0 ? w->viewport()->width() : NaPiksele(rozmiar_.szerokosc) - 4;
    if (razem <= 0 || dostepne - stale <= razem)
        return;
    for (int k = 0; k < static_cast<int>(kolumny_.size()); ++k)
        if (kolumny_[static_cast<std::size_t>(k)].szerokosc >= najwezsza)
            w->setColumnWidth(k, w->columnWidth(k) * (dostepne - stale) / razem);
}

void PrzegladarkaBazowa::pokazMenuPodreczne()
{
    if (!menuPodreczne)
        return;
    const auto pozycje = menuPodreczne();
    if (!pozycje.empty())
        MenuPodreczne(*this, pozycje);
}

std::size_t PrzegladarkaBazowa::liczbaWierszy() const
{
    return p_->model->wiersze_;
}

std::uint64_t PrzegladarkaBazowa::odczytow() const
{
    return p_->odczytow;
}

std::size_t PrzegladarkaBazowa::biezacyWiersz() const
{
    const auto i = p_->widok->currentIndex();
    return i.isValid() ? static_cast<std::size_t>(i.row()) : 0;
}

bool PrzegladarkaBazowa::maBiezacy() const
{
    return p_->model->wiersze_ > 0 && biezacyWiersz() < p_->model->wiersze_;
}

void PrzegladarkaBazowa::ustawWiersz(std::size_t wiersz)
{
    if (wiersz >= p_->model->wiersze_)
        return;
    // A cell cursor stays in its column.
    const auto biezacy = p_->widok->currentIndex();
    const int kolumna = komorkowy_ && biezacy.isValid() ? biezacy.column() : 0;
    const auto i = p_->model->index(static_cast<int>(wiersz), kolumna);
    const int gora = p_->widok->rowAt(0);
    p_->widok->setCurrentIndex(i);
    p_->widok->scrollTo(i);
    // Rows brought into sight (a list that opens at its end) are fitted to as a refill's are.
    if (p_->widok->rowAt(0) != gora)
        dopasuj();
    przejdzDo(wiersz);
}

std::string PrzegladarkaBazowa::tekstKomorki(std::size_t wiersz, std::size_t kolumna)
{
    return TekstWartosci(wartosc(wiersz, kolumna), kolumny_.at(kolumna));
}

std::vector<Liczba> PrzegladarkaBazowa::policzSumy(const std::vector<std::size_t>& kolumny)
{
    std::vector<Liczba> sumy(kolumny.size());
    for (std::size_t w = 0; w < liczbaWierszy(); ++w)
        for (std::size_t i = 0; i < kolumny.size(); ++i) {
            const Wartosc v = wartosc(w, kolumny[i]);
            if (v.typ() == Typ::Liczba)
                sumy[i] += v.liczba();
        }
    return sumy;
}

std::string PrzegladarkaBazowa::sumaKolumny(std::size_t kolumna)
{
    return policzSumy({kolumna}).front().polski(kolumny_.at(kolumna).miejsca);
}

void PrzegladarkaBazowa::kolumnaSumowana(std::size_t kolumna)
{
    kolumny_.at(kolumna).sumowana = true;
}

void PrzegladarkaBazowa::kursorKomorkowy(bool tak)
{
    komorkowy_ = tak;
    auto* w = p_->widok;
    w->setSelectionBehavior(tak ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    w->setTabKeyNavigation(tak);
}

std::size_t PrzegladarkaBazowa::biezacaKolumna() const
{
    const auto i = p_->widok->currentIndex();
    return i.isValid() ? static_cast<std::size_t>(i.column()) : 0;
}

void PrzegladarkaBazowa::ustawKomorke(std::size_t wiersz, std::size_t kolumna)
{
    if (wiersz >= p_->model->wiersze_ || kolumna >= kolumny_.size())
        return;
    const auto i = p_->model->index(static_cast<int>(wiersz), static_cast<int>(kolumna));
    const int gora = p_->widok->rowAt(0);
    p_->widok->setCurrentIndex(i);
    p_->widok->scrollTo(i);
    // Rows brought into sight (a list that opens at its end) are fitted to as a refill's are.
    if (p_->widok->rowAt(0) != gora)
        dopasuj();
    przejdzDo(wiersz);
}

// ---- array browser ----

Przegladarka::Przegladarka(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar)
    : PrzegladarkaBazowa(obszar, pozycja, rozmiar)
{}

KolumnaPrzegladarki& Przegladarka::addColumn(std::function<Wartosc(std::size_t)> wartosc, int szerokosc,
                                             std::string naglowek, Typ typ)
{
    KolumnaPrzegladarki k;
    k.wartoscWiersza = std::move(wartosc);
    k.szerokosc = szerokosc;
    k.naglowek = std::move(naglowek);
    k.typ = typ;
    kolumny_.push_back(std::move(k));
    return kolumny_.back();
}

void Przegladarka::create()
{
    zbuduj();
}

std::size_t Przegladarka::policzWiersze()
{
    return liczba ? liczba() : 0;
}

Wartosc Przegladarka::wartosc(std::size_t wiersz, std::size_t kolumna)
{
    return kolumny_[kolumna].wartoscWiersza(wiersz);
}

std::optional<KoloryWiersza> Przegladarka::kolory(std::size_t wiersz)
{
    return ColorBlock ? ColorBlock(wiersz) : std::nullopt;
}
