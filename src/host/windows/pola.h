#pragma once
// The fields of the host's windows, each with its own value type.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/values/data.h"
#include "host/values/liczba.h"
#include "host/values/zegar.h"
#include "host/windows/pole_edycji.h"

// The width, in layout units, in which a one-line field shows `tekst` whole in the font in use:
// for a field laid out for the longest value it may show.
int SzerokoscPola(std::string_view tekst);

// POLETEKSTOWE: one line of text, at most `dlugosc` characters typed (0: no limit).
class PoleTekstowe : public PoleEdycji {
public:
    std::string pobierzDana() const;
    void ustawDana(std::string_view tekst);
    bool pusta() const override;
    void tylkoDoOdczytu(bool tak = true);
    // Runs when the Down arrow is pressed in the field; the key then moves on as usual.
    std::function<void()> naStrzalceWDol;
    // Runs after each change the user types, before the field is left (bZmiana runs on leaving):
    // for what must be ready when Tab moves on, such as the field that comes next.
    std::function<void()> naPisaniu;

protected:
    friend class ObszarRysowania;
    PoleTekstowe(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar = {}, int dlugosc = 0);
};

// A text of several lines.
class PoleMemo : public PoleEdycji {
public:
    std::string pobierzDana() const;
    void ustawDana(std::string_view tekst);
    bool pusta() const override;

private:
    friend class ObszarRysowania;
    PoleMemo(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar);
};

// POLEDATY: a date, DD-MM-YYYY; it starts at today. `dataZmieniona` runs after the user's change.
class PoleDaty : public PoleEdycji {
public:
    Data pobierzDana() const;
    void ustawDana(const Data& data);
    bool pusta() const override;
    bool poprawna(std::string& powod) const override;
    void zgloszZmiane() override;
    std::function<void()> dataZmieniona;

private:
    friend class ObszarRysowania;
    PoleDaty(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar = {});
};

// A time of day, HH:MM.
class PoleCzasu : public PoleEdycji {
public:
    Godzina pobierzDana() const;
    void ustawDana(const Godzina& czas);
    bool pusta() const override { return false; }
    bool poprawna(std::string& powod) const override;

private:
    friend class ObszarRysowania;
    PoleCzasu(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar = {});
};

// POLELICZBY: a number of at most `cyfry` integer digits and `miejsca` decimals, shown the
// Polish way and typed with a comma or a point; a minus sign only when allowed.
class PoleLiczby : public PoleEdycji {
public:
    // Ustaw: integer digits, decimals, whether a minus sign is allowed.
    void Ustaw(int cyfry, int miejsca, bool minus);
    Liczba pobierzDana() const;
    void ustawDana(const Liczba& liczba);
    // Shows no number: for a figure that cannot be given, rather than a wrong one.
    void wyczysc();
    bool pusta() const override;
    bool poprawna(std::string& powod) const override;
    int cyfry() const { return cyfry_; }
    int miejsca() const { return miejsca_; }
    // The width, in layout units, in which the field shows its widest value whole in the font in
    // use: all its digits, its decimals and a minus sign when allowed, with the unit it shows
    // now. A window lays the field out in it, so that no amount the field holds is cut.
    int szerokoscNajszerszej() const;

protected:
    friend class ObszarRysowania;
    PoleLiczby(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar = {});
    int cyfry_ = 9;
    int miejsca_ = 0;
    bool minus_ = false;
};

// POLEZLOTOWKI: an amount with its unit shown beside it ("zł", "EUR", "%").
class PoleZlotowki : public PoleLiczby {
public:
    void ustawSymbol(const std::string& symbol);
    const std::string& symbol() const { return symbol_; }

private:
    friend class ObszarRysowania;
    PoleZlotowki(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar = {}, std::string symbol = "zł");
    std::string symbol_;
};

class PoleWyboru;

// POLEKURSU: an exchange rate with the number and date of its rate table. Tied to a currency
// field and a date field, it takes the host's last rate published before that date whenever
// either changes (none for the home currency: 0).
class PoleKursu : public PoleLiczby {
public:
    void ustawTabele(std::string numer, Data data);
    void powiaz(PoleWyboru& waluta, PoleDaty& data);
    // Reads the rate for the tied currency and date again.
    void pobierzKurs();
    // pobierzZDniaPoprzedzajacego: the rate of the tied currency published before the tied date.
    void pobierzZDniaPoprzedzajacego() { pobierzKurs(); }
    const std::string& tabela() const { return tabela_; }
    const Data& dataTabeli() const { return dataTabeli_; }

private:
    friend class ObszarRysowania;
    PoleKursu(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar = {});
    std::string tabela_;
    Data dataTabeli_;
    PoleWyboru* waluta_ = nullptr;
    PoleDaty* data_ = nullptr;
};

// POLEZAZNACZENIA: a check box with its caption.
class PoleZaznaczenia : public PoleEdycji {
public:
    bool pobierzDana() const;
    void ustawDana(bool tak);
    bool pusta() const override { return false; }

private:
    friend class ObszarRysowania;
    PoleZaznaczenia(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar, const std::string& podpis);
};

// POLEZWIJANE: a drop-down of texts; its size includes the open list, and it shows at the
// top of that box.
class PoleZwijane : public PoleEdycji {
public:
    void addItem(const std::string& tekst);
    void UstawZawartosc(const std::vector<std::string>& pozycje);
    std::vector<std::string> pobierzZawartosc() const;
    std::string pobierzDana() const;
    void ustawDana(std::string_view tekst);
    int indeks() const;   // 0-based, -1 when none
    void ustawIndeks(int indeks);
    bool pusta() const override;

private:
    friend class ObszarRysowania;
    PoleZwijane(ObszarImpl& obszar, Pozycja pozycja, Rozmiar rozmiar);
};
