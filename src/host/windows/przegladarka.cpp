#include "host/windows/przegladarka.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "host/tables/pole.h"
#include "host/values/tekst.h"
#include "host/windows/dialogi.h"
#include "host/windows/qt_impl.h"

namespace {

QString Q(const std::string& t)
{
    return QString::fromStdString(t);
}

std::string tekstWartosci(const Wartosc& w, const KolumnaPrzegladarki& k)
{
    switch (w.typ()) {
    case Typ::Liczba:
        return w.liczba().polski(k.miejsca);
    case Typ::Data:
        return w.data().tekst();
    case Typ::Logiczna:
        return w.logiczna() ? "✓" : "";
    default:
        return PrzytnijPrawo(w.tekst());
    }
}

QColor kolor(std::uint32_t rgb)
{
    return {static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF), static_cast<int>(rgb & 0xFF)};
}

}   // namespace

class ModelPrzegladarki : public QAbstractTableModel {
public:
    explicit ModelPrzegladarki(PrzegladarkaBazowa& p) : p_(p) {}
    int rowCount(const QModelIndex& rodzic) const override { return rodzic.isValid() ? 0 : static_cast<int>(wiersze_); }
    int columnCount(const QModelIndex& rodzic) const override
    {
        return rodzic.isValid() ? 0 : static_cast<int>(p_.kolumny().size());
    }
    QVariant data(const QModelIndex& i, int rola) const override;
    QVariant headerData(int sekcja, Qt::Orientation o, int rola) const override;
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        auto f = QAbstractTableModel::flags(i);
        if (i.isValid() && p_.kolumny()[static_cast<std::size_t>(i.column())].zapisz)
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& i, const QVariant& v, int rola) override;
    void przelicz()
    {
        bladZgloszony_ = false;
        beginResetModel();
        wiersze_ = p_.policzWiersze();
        endResetModel();
    }
    std::size_t wiersze_ = 0;

private:
    PrzegladarkaBazowa& p_;
    mutable bool bladZgloszony_ = false;
};

struct PrzegladarkaImpl {
    QTableView* widok = nullptr;
    QTableWidget* sumy = nullptr;
    QTableView* zamrozona = nullptr;   // the first column, kept in place over the list
    ModelPrzegladarki* model = nullptr;
    bool utworzona = false;
};

QVariant ModelPrzegladarki::data(const QModelIndex& i, int rola) const
{
    if (!i.isValid())
        return {};
    const auto w = static_cast<std::size_t>(i.row());
    const auto& k = p_.kolumny()[static_cast<std::size_t>(i.column())];
    if (rola == Qt::DisplayRole || rola == Qt::EditRole) {
        try {
            return Q(tekstWartosci(p_.wartosc(w, static_cast<std::size_t>(i.column())), k));
        } catch (const std::exception& e) {
            // One message for a column that cannot be shown, after the painting.
            if (!bladZgloszony_) {
                bladZgloszony_ = true;
                const std::string tekst = e.what();
                QTimer::singleShot(0, [tekst] { Niepowodzenie("Nie można pokazać kolumny listy: " + tekst); });
            }
            return QString("!");
        }
    }
    if (rola == Qt::TextAlignmentRole)
        return QVariant::fromValue(k.typ == Typ::Liczba     ? Qt::AlignRight | Qt::AlignVCenter
                                   : k.typ == Typ::Logiczna ? Qt::AlignCenter
                                                            : Qt::AlignLeft | Qt::AlignVCenter);
    if (rola == Qt::BackgroundRole || rola == Qt::ForegroundRole) {
        const auto kol = p_.kolory(w);
        // With a cell cursor, a cell that takes no input says so by its colour.
        if (!kol && rola == Qt::ForegroundRole && p_.komorkowy() && !k.zapisz)
            return QVariant(QColor(0x80, 0x80, 0x80));
        if (!kol)
            return {};
        return rola == Qt::BackgroundRole ? QVariant(kolor(kol->tlo)) : QVariant(kolor(kol->tekst));
    }
    return {};
}

QVariant ModelPrzegladarki::headerData(int sekcja, Qt::Orientation o, int rola) const
{
    if (o != Qt::Horizontal || rola != Qt::DisplayRole || sekcja < 0 || sekcja >= static_cast<int>(p_.kolumny().size()))
        return {};
    // A header of several lines: CR between its lines.
    QString n = Q(p_.kolumny()[static_cast<std::size_t>(sekcja)].naglowek);
    n.replace('\r', '\n');
    return n;
}

bool ModelPrzegladarki::setData(const QModelIndex& i, const QVariant& v, int rola)
{
    if (rola != Qt::EditRole || !i.isValid())
        return false;
    const auto& k = p_.kolumny()[static_cast<std::size_t>(i.column())];
    if (!k.zapisz)
        return false;
    const std::string tekst = v.toString().toStdString();
    Wartosc w(tekst);
    if (k.typ == Typ::Liczba) {
        auto n = Liczba::sprobuj(tekst);
        if (!n) {
            Niepowodzenie("\"" + tekst + "\" nie jest liczbą.");
            return false;
        }
        w = Wartosc(*n);
    } else if (k.typ == Typ::Data) {
        auto d = Data::zTekstu(tekst);
        if (!d) {
            Niepowodzenie("Niepoprawna data \"" + tekst + "\".");
            return false;
        }
        w = Wartosc(*d);
    }
    if (!k.zapisz(static_cast<std::size_t>(i.row()), w))
        return false;
    emit dataChanged(index(i.row(), 0), index(i.row(), columnCount({}) - 1));
    return true;
}

namespace {

// A Qt key as the module names keys: a named key 65536 plus its virtual-key code, Tab 9 and
// Shift+Tab 131081, Enter 13, Esc 27, a character its code; 0 for a key it has no code for.
int kodKlawisza(const QKeyEvent& e)
{
    constexpr int Nazwany = 65536;
    const int k = e.key();
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return Nazwany + 0x70 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Tab:
        return e.modifiers() & Qt::ShiftModifier ? 131081 : 9;
    case Qt::Key_Backtab:
        return 131081;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_PageUp:
        return Nazwany + 0x21;
    case Qt::Key_PageDown:
        return Nazwany + 0x22;
    case Qt::Key_End:
        return Nazwany + 0x23;
    case Qt::Key_Home:
        return Nazwany + 0x24;
    case Qt::Key_Left:
        return Nazwany + 0x25;
    case Qt::Key_Up:
        return Nazwany + 0x26;
    case Qt::Key_Right:
        return Nazwany + 0x27;
    case Qt::Key_Down:
        return Nazwany + 0x28;
    case Qt::Key_Insert:
        return Nazwany + 0x2D;
    case Qt::Key_Delete:
        return Nazwany + 0x2E;
    default:
        return e.text().isEmpty() ? 0 : static_cast<int>(e.text().at(0).unicode());
    }
}

class Widok : public QTableView {
public:
    explicit Widok(PrzegladarkaBazowa& p, QWidget* rodzic) : QTableView(rodzic), p_(p) {}

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (p_.keyboard) {
            const int kod = kodKlawisza(*e);
            auto akcja = p_.keyboard;
            bool wziety = false;
            if (kod && WykonajBezpiecznie([&] { wziety = akcja(kod); }) && wziety) {
                e->accept();
                return;
            }
        }
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && state() != EditingState && p_.itemSelected) {
            auto akcja = p_.itemSelected;
            akcja();
            return;
        }
        QTableView::keyPressEvent(e);
    }

    // The cell after (or before) the current one across row ends; none past either end.
    QModelIndex sasiednia(bool nastepna) const
    {
        const QModelIndex c = currentIndex();
        const int kolumny = model()->columnCount({});
        const int wiersze = model()->rowCount({});
        if (!c.isValid())
            return wiersze > 0 && kolumny > 0 ? model()->index(0, 0) : QModelIndex();
        const int w = c.row(), k = c.column();
        if (nastepna) {
            if (k + 1 < kolumny)
                return model()->index(w, k + 1);
            return w + 1 < wiersze ? model()->index(w + 1, 0) : QModelIndex();
        }
        if (k > 0)
            return model()->index(w, k - 1);
        return w > 0 ? model()->index(w - 1, kolumny - 1) : QModelIndex();
    }

    QModelIndex moveCursor(CursorAction ruch, Qt::KeyboardModifiers modyfikatory) override
    {
        if (p_.komorkowy() && (ruch == MoveNext || ruch == MovePrevious))
            return sasiednia(ruch == MoveNext);
        return QTableView::moveCursor(ruch, modyfikatory);
    }

    // Tab pressed on the list itself.
    bool focusNextPrevChild(bool nastepny) override
    {
        if (!p_.komorkowy())
            return QTableView::focusNextPrevChild(nastepny);
        const QModelIndex cel = sasiednia(nastepny);
        if (!cel.isValid())
            return QWidget::focusNextPrevChild(nastepny);
        setCurrentIndex(cel);
        return true;
    }

    // Tab pressed inside a cell editor: the value is already handed over; the cursor walks on,
    // or past the ends the focus leaves the list.
    void closeEditor(QWidget* edytor, QAbstractItemDelegate::EndEditHint wskazowka) override
    {
        const bool dalej = wskazowka == QAbstractItemDelegate::EditNextItem;
        if (!p_.komorkowy() || (!dalej && wskazowka != QAbstractItemDelegate::EditPreviousItem)) {
            QTableView::closeEditor(edytor, wskazowka);
            return;
        }
        const QModelIndex cel = sasiednia(dalej);
        QTableView::closeEditor(edytor, QAbstractItemDelegate::NoHint);
        if (cel.isValid())
            setCurrentIndex(cel);
        else
            QWidget::focusNextPrevChild(dalej);
    }

    void focusInEvent(QFocusEvent* e) override
    {
        QTableView::focusInEvent(e);
        otworzEdytor();
    }

    void currentChanged(const QModelIndex& biezacy, const QModelIndex& poprzedni) override
    {
        QTableView::currentChanged(biezacy, poprzedni);
        if (hasFocus())
            otworzEdytor();
    }

private:
    void otworzEdytor()
    {
        const QModelIndex c = currentIndex();
        if (p_.komorkowy() && c.isValid() && state() != EditingState && (model()->flags(c) & Qt::ItemIsEditable))
            edit(c);
    }

    PrzegladarkaBazowa& p_;
};
}   // namespace

PrzegladarkaBazowa::PrzegladarkaBazowa(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar)
    : Kontrolka(obszar, pozycja, rozmiar), p_(std::make_unique<PrzegladarkaImpl>())
{
    // The list, and under it the sums of the columns that are summed.
    auto* kontener = new QWidget(obszar.widget);
    auto* uklad = new QVBoxLayout(kontener);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    auto* w = new Widok(*this, kontener);
    uklad->addWidget(w);
    w->setSelectionBehavior(QAbstractItemView::SelectRows);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves a list of rows for the window's next control; only a list edited cell by cell
    // walks its cells with it.
    w->setTabKeyNavigation(false);
    w->setAlternatingRowColors(false);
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

    auto* sumy = new QTableWidget(1, 0, kontener);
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
    uklad->addWidget(sumy);
    p_->sumy = sumy;
    QObject::connect(w->horizontalHeader(), &QHeaderView::sectionResized, sumy,
                     [sumy](int k, int, int szerokosc) { sumy->setColumnWidth(k, szerokosc); });
    QObject::connect(w->horizontalScrollBar(), &QScrollBar::valueChanged, sumy->horizontalScrollBar(),
                     &QScrollBar::setValue);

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
        for (const QString& linia : Q(kolumny_[i].naglowek).split('\r'))
            szerokosc = std::max(szerokosc, naglowki.horizontalAdvance(linia) + margines);
        w->setColumnWidth(static_cast<int>(i), szerokosc);
    }
    w->horizontalHeader()->setFixedHeight(fm.height() * std::max(1, Wiersze) + 8);
    ulozZamrozona();
}

void PrzegladarkaBazowa::odswiezSumy()
{
    bool sa = false;
    for (const auto& k : kolumny_)
        sa = sa || k.sumowana;
    auto* sumy = p_->sumy;
    if (!sa) {
        sumy->hide();
        return;
    }
    sumy->setColumnCount(static_cast<int>(kolumny_.size()));
    std::vector<std::size_t> sumowane;
    for (std::size_t c = 0; c < kolumny_.size(); ++c)
        if (kolumny_[c].sumowana)
            sumowane.push_back(c);
    const std::vector<Liczba> wartosci = policzSumy(sumowane);
    std::size_t nastepna = 0;
    for (std::size_t c = 0; c < kolumny_.size(); ++c) {
        sumy->setColumnWidth(static_cast<int>(c), p_->widok->columnWidth(static_cast<int>(c)));
        auto* pozycja = new QTableWidgetItem(
            kolumny_[c].sumowana ? QString::fromStdString(wartosci[nastepna++].polski(kolumny_[c].miejsca))
            : c == 0             ? QString("Razem")
                                 : QString());
        pozycja->setTextAlignment(kolumny_[c].sumowana ? Qt::AlignRight | Qt::AlignVCenter
                                                       : Qt::AlignLeft | Qt::AlignVCenter);
        QFont gruba = pozycja->font();
        gruba.setBold(true);
        pozycja->setFont(gruba);
        sumy->setItem(0, static_cast<int>(c), pozycja);
    }
    sumy->show();
}

void PrzegladarkaBazowa::refreshAll()
{
    if (!p_->utworzona)
        return;
    const std::size_t byl = biezacyWiersz();
    const std::size_t kolumna = biezacaKolumna();
    // A reset of the model gives every column the header's default width; the widths the list
    // was built with, or the user dragged, stay.
    auto* w = p_->widok;
    std::vector<int> szerokosci;
    for (int k = 0; k < w->horizontalHeader()->count(); ++k)
        szerokosci.push_back(w->columnWidth(k));
    p_->model->przelicz();
    for (int k = 0; k < static_cast<int>(szerokosci.size()); ++k)
        w->setColumnWidth(k, szerokosci[static_cast<std::size_t>(k)]);
    odswiezSumy();
    ulozZamrozona();
    if (p_->model->wiersze_ > 0 && komorkowy_)
        ustawKomorke(std::min(byl, p_->model->wiersze_ - 1), kolumna);
    else if (p_->model->wiersze_ > 0)
        ustawWiersz(std::min(byl, p_->model->wiersze_ - 1));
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

// The first column stays in place: a second view of the same rows, showing that column only,
// lies over the list's left edge and scrolls up and down with it.
void PrzegladarkaBazowa::zamrozPierwszaKolumne(bool tak)
{
    if (!tak) {
        delete p_->zamrozona;
        p_->zamrozona = nullptr;
        return;
    }
    if (p_->zamrozona)
        return;
    auto* w = p_->widok;
    auto* z = new QTableView(w);
    z->setModel(p_->model);
    z->setSelectionModel(w->selectionModel());
    z->setFocusPolicy(Qt::NoFocus);
    z->verticalHeader()->hide();
    z->verticalHeader()->setDefaultSectionSize(w->verticalHeader()->defaultSectionSize());
    z->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    z->horizontalHeader()->setHighlightSections(false);
    z->setSelectionBehavior(QAbstractItemView::SelectRows);
    z->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    z->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    z->setStyleSheet("QTableView { border: none; }");
    w->viewport()->stackUnder(z);
    QObject::connect(z->verticalScrollBar(), &QScrollBar::valueChanged, w->verticalScrollBar(), &QScrollBar::setValue);
    QObject::connect(w->verticalScrollBar(), &QScrollBar::valueChanged, z->verticalScrollBar(), &QScrollBar::setValue);
    QObject::connect(w->horizontalHeader(), &QHeaderView::sectionResized, z, [this](int k, int, int) {
        if (k == 0)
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
    for (int k = 1; k < p_->model->columnCount({}); ++k)
        z->setColumnHidden(k, true);
    z->setColumnWidth(0, w->columnWidth(0));
    z->horizontalHeader()->setFixedHeight(w->horizontalHeader()->height());
    z->setGeometry(w->frameWidth(), w->frameWidth(), w->columnWidth(0),
                   w->viewport()->height() + w->horizontalHeader()->height());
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

std::size_t PrzegladarkaBazowa::liczbaWierszy() const
{
    return p_->model->wiersze_;
}

std::size_t PrzegladarkaBazowa::biezacyWiersz() const
{
    const auto i = p_->widok->currentIndex();
    return i.isValid() ? static_cast<std::size_t>(i.row()) : 0;
}

void PrzegladarkaBazowa::ustawWiersz(std::size_t wiersz)
{
    if (wiersz >= p_->model->wiersze_)
        return;
    // A cell cursor stays in its column.
    const auto biezacy = p_->widok->currentIndex();
    const int kolumna = komorkowy_ && biezacy.isValid() ? biezacy.column() : 0;
    const auto i = p_->model->index(static_cast<int>(wiersz), kolumna);
    p_->widok->setCurrentIndex(i);
    p_->widok->scrollTo(i);
    przejdzDo(wiersz);
}

std::string PrzegladarkaBazowa::tekstKomorki(std::size_t wiersz, std::size_t kolumna)
{
    return tekstWartosci(wartosc(wiersz, kolumna), kolumny_.at(kolumna));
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
    p_->widok->setCurrentIndex(i);
    p_->widok->scrollTo(i);
    przejdzDo(wiersz);
}

// ---- table browser ----

ProstaPrzegladarka::ProstaPrzegladarka(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar, ObszarRoboczy tabela)
    : PrzegladarkaBazowa(obszar, pozycja, rozmiar), obszar_(std::move(tabela))
{}

KolumnaPrzegladarki& ProstaPrzegladarka::addColumn(BlokKolumny blok, int szerokosc, std::string naglowek, Typ typ,
                                                   int porzadek)
{
    KolumnaPrzegladarki k;
    k.blok = std::move(blok);
    k.szerokosc = szerokosc;
    k.naglowek = std::move(naglowek);
    k.typ = typ;
    k.porzadek = porzadek;
    kolumny_.push_back(std::move(k));
    return kolumny_.back();
}

void ProstaPrzegladarka::create()
{
    odczyt_ = obszar_.drugi();
    zbuduj();
}

// The rows are the record numbers of the area's order and filter, read once per refresh from
// the order's own fields; a row's other fields are read only when it is drawn.
std::size_t ProstaPrzegladarka::policzWiersze()
{
    rekordy_.clear();
    const std::int64_t biezacy = obszar_.rekord();
    auto licz = obszar_.drugi();
    licz.ustawPorzadek(obszar_.porzadek());
    if (!obszar_.filtr().empty())
        licz.ustawFiltr(obszar_.filtr());
    const std::int64_t naKoncu = rekordNaKoncu ? rekordNaKoncu() : 0;
    rekordy_ = licz.rekordyWPorzadku();
    if (naKoncu)
        std::erase(rekordy_, naKoncu);
    if (naKoncu)
        rekordy_.push_back(naKoncu);
    odczyt_.ustawPorzadek(0);
    // What others wrote since shows at the next drawing.
    odczyt_.odswiez();
    if (biezacy)
        obszar_.idzDo(biezacy);
    return rekordy_.size();
}

std::vector<Liczba> ProstaPrzegladarka::policzSumy(const std::vector<std::size_t>& kolumny)
{
    // The rows the list shows, read once in the table's own order: a total does not depend on
    // the order, and a walk by record number reads pages, not one record at a time.
    std::vector<Liczba> sumy(kolumny.size());
    if (kolumny.empty())
        return sumy;
    auto licz = obszar_.drugi();
    licz.ustawPorzadek(0);
    if (!obszar_.filtr().empty())
        licz.ustawFiltr(obszar_.filtr());
    for (bool jest = licz.idzNaPoczatek(); jest; jest = licz.pomin())
        for (std::size_t i = 0; i < kolumny.size(); ++i) {
            const Wartosc v = kolumny_[kolumny[i]].blok(licz);
            if (v.typ() == Typ::Liczba)
                sumy[i] += v.liczba();
        }
    return sumy;
}

bool ProstaPrzegladarka::naWierszu(std::size_t wiersz)
{
    if (wiersz >= rekordy_.size())
        return false;
    if (odczyt_.rekord() == rekordy_[wiersz] && !odczyt_.eof())
        return true;
    return odczyt_.idzDo(rekordy_[wiersz]);
}

Wartosc ProstaPrzegladarka::wartosc(std::size_t wiersz, std::size_t kolumna)
{
    if (!naWierszu(wiersz))
        return {};
    return kolumny_[kolumna].blok(odczyt_);
}

std::optional<KoloryWiersza> ProstaPrzegladarka::kolory(std::size_t wiersz)
{
    if (czyZaznaczony && wiersz < rekordy_.size() && czyZaznaczony(rekordy_[wiersz])) {
        KoloryWiersza k = ColorBlock && naWierszu(wiersz) ? ColorBlock(odczyt_) : KoloryWiersza{};
        k.tlo = 0xFFE89A;
        return k;
    }
    if (!ColorBlock || !naWierszu(wiersz))
        return std::nullopt;
    return ColorBlock(odczyt_);
}

void ProstaPrzegladarka::przejdzDo(std::size_t wiersz)
{
    if (wiersz < rekordy_.size() && obszar_.rekord() != rekordy_[wiersz])
        obszar_.idzDo(rekordy_[wiersz]);
}

void ProstaPrzegladarka::sortuj(int porzadek)
{
    const std::int64_t biezacy = obszar_.rekord();
    obszar_.ustawPorzadek(porzadek);
    refreshAll();
    if (poSortowaniu)
        poSortowaniu();
    // The same record stays selected in the new order.
    for (std::size_t i = 0; i < rekordy_.size(); ++i)
        if (rekordy_[i] == biezacy) {
            ustawWiersz(i);
            break;
        }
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
