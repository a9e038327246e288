#pragma once
// Data: a calendar day (proleptic Gregorian, years 1..9999) or the empty date.
// The empty date sorts before every day. It is shown as DD-MM-YYYY, the empty one as "".

#include <compare>
#include <optional>
#include <string>
#include <string_view>

class Data {
public:
    constexpr Data() = default;   // the empty date

    // Throws std::invalid_argument for a day that does not exist.
    static Data zDnia(int rok, int miesiac, int dzien);
    static std::optional<Data> sprobuj(int rok, int miesiac, int dzien);
    // Accepts YYYY-MM-DD, DD-MM-YYYY, DD.MM.YYYY, DD/MM/YYYY and YYYYMMDD; empty or blank text
    // gives the empty date; anything else nullopt.
    static std::optional<Data> zTekstu(std::string_view tekst);
    // Days since 0001-01-01 plus one (so 1 is 0001-01-01); 0 is the empty date.
    static Data zNumeru(int numer);

    bool pusta() const { return numer_ == 0; }
    int numer() const { return numer_; }
    int rok() const;
    int miesiac() const;
    int dzien() const;
    int dzienTygodnia() const;   // 1 Monday .. 7 Sunday

    Data operator+(int dni) const;   // the empty date stays empty
    Data operator-(int dni) const;
    int operator-(const Data& b) const;   // days between; throws when either is empty
    Data& operator+=(int dni) { return *this = *this + dni; }
    Data& operator-=(int dni) { return *this = *this - dni; }

    friend bool operator==(const Data&, const Data&) = default;
    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the defaulted comparison's zero for a pointer.
    friend auto operator<=>(const Data&, const Data&) = default;

    std::string tekst() const;   // "DD-MM-YYYY"
    std::string iso() const;     // "YYYY-MM-DD"
    std::string dtos() const;    // "YYYYMMDD", "        " for the empty date

private:
    int numer_ = 0;
};

Data PierwszyDzienMiesiaca(int rok, int miesiac);
Data OstatniDzienMiesiaca(int rok, int miesiac);
Data PierwszyDzienRoku(int rok);
Data OstatniDzienRoku(int rok);
