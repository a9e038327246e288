#pragma once
// Kontrolka: a control placed on a window's drawing area. The drawing area owns its controls;
// module code keeps references to the ones it reads.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/windows/geometria.h"

class Okno;
struct KontrolkaImpl;
struct ObszarImpl;

class Kontrolka {
public:
    virtual ~Kontrolka();
    Kontrolka(const Kontrolka&) = delete;
    Kontrolka& operator=(const Kontrolka&) = delete;

    void disable();
    void enable();
    bool aktywna() const;
    void ukryj();
    void pokaz();
    bool widoczna() const;
    void setInputFocus();
    // The help text: a tool tip, shown by F1 too.
    void helplink(const std::string& tekst);
    void przesun(Pozycja pozycja, Rozmiar rozmiar);
    Pozycja pozycja() const { return pozycja_; }
    Rozmiar rozmiar() const { return rozmiar_; }

    KontrolkaImpl& impl() { return *impl_; }

protected:
    Kontrolka(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar);
    void osadz(std::unique_ptr<KontrolkaImpl> impl);

    ObszarImpl& obszar_;
    Pozycja pozycja_;
    Rozmiar rozmiar_;
    std::unique_ptr<KontrolkaImpl> impl_;
};

// The drawing area of a window, parent of its controls.
class ObszarRysowania {
public:
    explicit ObszarRysowania(ObszarImpl& impl) : impl_(impl) {}

    // Makes a control on this area: dodaj<PoleDaty>(Pozycja{220, 70}).
    template <class T, class... A>
    T& dodaj(A&&... argumenty)
    {
        auto k = std::unique_ptr<T>(new T(impl_, std::forward<A>(argumenty)...));
        T& wynik = *k;
        przyjmij(std::move(k));
        return wynik;
    }

    Rozmiar rozmiar() const;
    ObszarImpl& impl() { return impl_; }

private:
    void przyjmij(std::unique_ptr<Kontrolka> kontrolka);
    ObszarImpl& impl_;
};

// NAPIS: a static text.
class Napis : public Kontrolka {
public:
    void ustawTekst(const std::string& tekst);
    const std::string& tekst() const { return tekst_; }

private:
    friend class ObszarRysowania;
    Napis(ObszarImpl& obszar, Pozycja pozycja, std::string tekst);
    std::string tekst_;
};

// RAMKA: a frame with a caption around a group of controls.
class Ramka : public Kontrolka {
private:
    friend class ObszarRysowania;
    Ramka(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar, const std::string& podpis);
};

// ZAKLADKI: pages one behind another, each under its tab and each a drawing area of its own,
// placed from its bottom-left corner. A tab's caption may mark its letter with "&" (Alt with it
// turns to that page); Ctrl+Tab and Ctrl+Shift+Tab turn the pages in turn.
class Zakladki : public Kontrolka {
public:
    ~Zakladki() override;
    ObszarRysowania& dodajStrone(const std::string& tytul);
    void pokazStrone(std::size_t numer);
    // The size of a page's drawing area.
    Rozmiar rozmiarStrony() const;

private:
    friend class ObszarRysowania;
    Zakladki(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar);
    std::vector<std::unique_ptr<ObszarImpl>> strony_;
    std::vector<std::unique_ptr<ObszarRysowania>> rysowanie_;
};

// PANELSKALOWANY: a panel that holds controls of its own, placed from its bottom-left corner;
// it moves with them.
class PanelSkalowany : public Kontrolka {
public:
    ~PanelSkalowany() override;
    ObszarRysowania& obszar() { return *rysowanie_; }
    void przesunPanel(Pozycja pozycja, Rozmiar rozmiar);

private:
    friend class ObszarRysowania;
    PanelSkalowany(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar);
    std::unique_ptr<ObszarImpl> wnetrze_;
    std::unique_ptr<ObszarRysowania> rysowanie_;
};
