#pragma once
// Wartosc: one stored value of a field, of one of the storage's types. The table layer and the
// expression compiler pass values in it; module code reads fields through typed field constants.

#include <string>
#include <string_view>
#include <utility>

#include "host/values/data.h"
#include "host/values/liczba.h"
#include "host/values/rok.h"

enum class Typ : char { Tekst = 'C', Liczba = 'N', Data = 'D', Logiczna = 'L', Memo = 'M' };

class Wartosc {
public:
    Wartosc() = default;                                             // the empty text
    Wartosc(std::string c) : c_(std::move(c)), typ_(Typ::Tekst) {}   // NOLINT: implicit
    Wartosc(std::string_view c) : c_(c), typ_(Typ::Tekst) {}         // NOLINT
    Wartosc(const char* c) : c_(c), typ_(Typ::Tekst) {}              // NOLINT
    Wartosc(Liczba n) : n_(n), typ_(Typ::Liczba) {}                  // NOLINT
    Wartosc(int n) : n_(n), typ_(Typ::Liczba) {}                     // NOLINT
    Wartosc(long long n) : n_(n), typ_(Typ::Liczba) {}               // NOLINT
    Wartosc(Data d) : d_(d), typ_(Typ::Data) {}                      // NOLINT
    Wartosc(Rok r) : n_(r.numer()), typ_(Typ::Liczba) {}             // NOLINT: a ROK field holds its number
    Wartosc(bool l) : typ_(Typ::Logiczna), l_(l) {}                  // NOLINT

    static Wartosc pusta(Typ typ);   // "", 0, the empty date, false
    // std::int64_t is long here; without this it would be ambiguous between int and long long.
    Wartosc(long n) : n_(n), typ_(Typ::Liczba) {}   // NOLINT

    // In place, keeping the text's storage: the table layer refills its row buffers so.
    void ustawTekst(std::string_view c)
    {
        typ_ = Typ::Tekst;
        c_.assign(c);
    }
    void ustawLiczbe(const Liczba& n)
    {
        typ_ = Typ::Liczba;
        n_ = n;
    }
    void ustawDate(const Data& d)
    {
        typ_ = Typ::Data;
        d_ = d;
    }
    void ustawLogiczna(bool l)
    {
        typ_ = Typ::Logiczna;
        l_ = l;
    }
    // The value pusta(typ) gives, keeping the text's storage.
    void wyczysc(Typ typ)
    {
        typ_ = typ;
        n_ = Liczba();
        d_ = Data();
        l_ = false;
        c_.clear();
    }

    Typ typ() const { return typ_; }
    bool tekstowa() const { return typ_ == Typ::Tekst || typ_ == Typ::Memo; }
    // Each throws std::logic_error when the value is of another type.
    const std::string& tekst() const;
    const Liczba& liczba() const;
    const Data& data() const;
    bool logiczna() const;

    // Shown as text: numbers the plain way, dates DD-MM-YYYY, logical .T./.F.
    std::string pokaz() const;

    friend bool operator==(const Wartosc& a, const Wartosc& b);

private:
    // The widest first, so that a value takes 80 bytes rather than 96: tables read in pages of
    // many rows of them.
    Liczba n_;
    std::string c_;
    Data d_;
    Typ typ_ = Typ::Tekst;
    bool l_ = false;
};
