#pragma once
// The Qt side of the windows layer, shared by its implementation files only. Nothing outside
// src/host/windows includes this.

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

#include "host/windows/kontrolka.h"
#include "host/windows/okno.h"

// Scale from layout units (an 11 px font) to pixels of the font in use.
int NaPiksele(int jednostki);
int ZPikseli(int piksele);

struct ObszarImpl {
    QWidget* widget = nullptr;
    Okno* okno = nullptr;
    Rozmiar rozmiar;   // in layout units
    std::vector<std::unique_ptr<Kontrolka>> kontrolki;
    // Places a widget by layout position (from the bottom left) and size.
    void umiesc(QWidget* w, Pozycja p, Rozmiar r) const;
};

struct KontrolkaImpl {
    QPointer<QWidget> widget;
    explicit KontrolkaImpl(QWidget* w) : widget(w) {}
    virtual ~KontrolkaImpl() = default;
};

class OknoDialog;

struct OknoImpl {
    QPointer<OknoDialog> dialog;
    std::unique_ptr<ObszarImpl> obszar;
    std::unique_ptr<ObszarRysowania> rysowanie;
    std::string tytul;
    Okno* rodzic = nullptr;
    bool utworzone = false;
    bool zamkniete = false;
    bool zmiennyRozmiar = false;
    bool poszerzone = false;   // widened once for its lists' columns
    Rozmiar rozmiar;
    std::vector<std::function<void()>> naZamkniecie;   // the openers' blocks
};

// The dialog behind every window: Esc and the close box go to Okno::anuluj().
class OknoDialog : public QDialog {
    Q_OBJECT
public:
    OknoDialog(Okno& okno, QWidget* rodzic);
    void odlacz() { okno_ = nullptr; }

protected:
    void reject() override;
    void closeEvent(QCloseEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void changeEvent(QEvent* zdarzenie) override;

private:
    Okno* okno_;
};

// The Qt widget of the window a new window should be modal to: the given one, else the
// window active now.
QWidget* WidzetRodzica(Okno* rodzic);
