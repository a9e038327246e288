/*
 * Converts calendar days to serial numbers and back, and reads and writes their text forms. Each
 * way in, from parts, text or a number, checks its range before a number is stored, so the
 * conversion back needs no checks beyond the one for the empty date. Arithmetic and differences
 * work on the number alone; year, month and day are worked out from it on each request.
 */
#include "host/values/data.h"

#include <stdexcept>

// A day is held as its serial number; conversions use the civil-from-days arithmetic on the
// proleptic Gregorian calendar with years shifted to start in March, so that a leap day is the
// last day of its year.

namespace {

constexpr int PierwszyRok = 1;
constexpr int OstatniRok = 9999;

bool przestepny(int rok)
{
    return (rok % 4 == 0 && rok % 100 != 0) || rok % 400 == 0;
}

int dniMiesiaca(int rok, int miesiac)
{
    static constexpr int dni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return miesiac == 2 && przestepny(rok) ? 29 : dni[miesiac - 1];
}

// The month is tested before dniMiesiaca, which uses it as an array index.
bool poprawna(int rok, int miesiac, int dzien)
{
    return rok >= PierwszyRok && rok <= OstatniRok && miesiac >= 1 && miesiac <= 12 && dzien >= 1
           && dzien <= dniMiesiaca(rok, miesiac);
}

// Days from 0000-03-01, for a valid date.
int dniOdEpoki(int rok, int miesiac, int dzien)
{
    // January and February count as the end of the year before.
    const int r = miesiac <= 2 ? rok - 1 : rok;
    const int era = r / 400;   // r >= 0 for the years allowed
    const int rokEry = r - era * 400;
    // (153 * m + 2) / 5 gives the days before month m counted from March: 0, 31, 61, 92. For
    // 2024-02-29, m is 11, so 337 + 29 - 1 = 365, the last day of a leap year.
    const int dzienRoku = (153 * (miesiac > 2 ? miesiac - 3 : miesiac + 9) + 2) / 5 + dzien - 1;
    const int dzienEry = rokEry * 365 + rokEry / 4 - rokEry / 100 + dzienRoku;
    // 146097 is the number of days in 400 years. 2024-02-29 gives 5 * 146097 + 8765 = 739250, and
    // so the number 738945.
    return era * 146097 + dzienEry;
}

// 0001-01-01 is day 306 from 0000-03-01; it gets number 1.
constexpr int Przesuniecie = 306 - 1;
const int OstatniNumer = dniOdEpoki(OstatniRok, 12, 31) - Przesuniecie;

struct Dzien {
    int rok, miesiac, dzien;
};

// The inverse of dniOdEpoki, for numbers from 1 up.
Dzien zNumeruDnia(int numer)
{
    const int z = numer + Przesuniecie;
    const int era = z / 146097;
    const int dzienEry = z - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 cannot run into the next year
    // on a leap day. Day 8765 gives (8765 - 6) / 365 = 23, where a plain division would give 24.
    const int rokEry = (dzienEry - dzienEry / 1460 + dzienEry / 36524 - dzienEry / 146096) / 365;
    const int dzienRoku = dzienEry - (365 * rokEry + rokEry / 4 - rokEry / 100);
    const int mp = (5 * dzienRoku + 2) / 153;
    const int dzien = dzienRoku - (153 * mp + 2) / 5 + 1;
    const int miesiac = mp < 10 ? mp + 3 : mp - 9;
    const int rok = rokEry + era * 400 + (miesiac <= 2 ? 1 : 0);
    return {rok, miesiac, dzien};
}

// Expects 0 to 99; years end at 9999, so both halves of a year fit.
void dwieCyfry(std::string& w, int x)
{
    w.push_back(static_cast<char>('0' + x / 10));
    w.push_back(static_cast<char>('0' + x % 10));
}

void czteryCyfry(std::string& w, int x)
{
    dwieCyfry(w, x / 100);
    dwieCyfry(w, x % 100);
}

// Reads `n` digits at `od`; -1 if any is not a digit.
int liczba(std::string_view t, std::size_t od, std::size_t n)
{
    int w = 0;
    for (std::size_t i = od; i < od + n; ++i) {
        if (t[i] < '0' || t[i] > '9')
            return -1;
        w = w * 10 + (t[i] - '0');
    }
    return w;
}

}   // namespace

std::optional<Data> Data::sprobuj(int rok, int miesiac, int dzien)
{
    if (!poprawna(rok, miesiac, dzien))
        return std::nullopt;
    Data d;
    d.numer_ = dniOdEpoki(rok, miesiac, dzien) - Przesuniecie;
    return d;
}

Data Data::zDnia(int rok, int miesiac, int dzien)
{
    if (auto d = sprobuj(rok, miesiac, dzien))
        return *d;
    throw std::invalid_argument("Niepoprawna data: " + std::to_string(rok) + "-" + std::to_string(miesiac) + "-"
                                + std::to_string(dzien));
}

// Unlike the shifts below, this takes 0 and gives the empty date.
Data Data::zNumeru(int numer)
{
    if (numer < 0 || numer > OstatniNumer)
        throw std::out_of_range("Data poza zakresem lat 1-9999");
    Data d;
    d.numer_ = numer;
    return d;
}

std::optional<Data> Data::zTekstu(std::string_view tekst)
{
    while (!tekst.empty() && tekst.front() == ' ')
        tekst.remove_prefix(1);
    while (!tekst.empty() && tekst.back() == ' ')
        tekst.remove_suffix(1);
    if (tekst.empty())
        return Data();
    // A text of any other shape leaves these at -1 and is refused below.
    int r = -1;
    int m = -1;
    int d = -1;
    if (tekst.size() == 8) {   // YYYYMMDD
        r = liczba(tekst, 0, 4);
        m = liczba(tekst, 4, 2);
        d = liczba(tekst, 6, 2);
    } else if (tekst.size() == 10) {
        if (tekst[4] == '-' && tekst[7] == '-') {   // YYYY-MM-DD
            r = liczba(tekst, 0, 4);
            m = liczba(tekst, 5, 2);
            d = liczba(tekst, 8, 2);
        } else if (tekst[2] == tekst[5] && (tekst[2] == '-' || tekst[2] == '.' || tekst[2] == '/')) {
            d = liczba(tekst, 0, 2);
            m = liczba(tekst, 3, 2);
            r = liczba(tekst, 6, 4);
        }
    }
    if (r < 0 || m < 0 || d < 0)
        return std::nullopt;
    // A well-formed text can still name no real day: 2026-02-30 gives nullopt here.
    return sprobuj(r, m, d);
}

int Data::rok() const
{
    return pusta() ? 0 : zNumeruDnia(numer_).rok;
}
int Data::miesiac() const
{
    return pusta() ? 0 : zNumeruDnia(numer_).miesiac;
}
int Data::dzien() const
{
    return pusta() ? 0 : zNumeruDnia(numer_).dzien;
}

// 0001-01-01 was a Monday.
int Data::dzienTygodnia() const
{
    // Number 738945 (2024-02-29) gives 738944 % 7 + 1 = 4, a Thursday.
    return pusta() ? 0 : (numer_ - 1) % 7 + 1;
}

namespace {
Data przesun(const Data& d, long long dni)
{
    if (d.pusta())
        return d;
    const long long n = d.numer() + dni;
    // 0 is refused as well, or stepping back from 0001-01-01 would quietly give the empty date.
    // The sum is a long long, so a large shift cannot overflow before this test.
    if (n < 1 || n > OstatniNumer)
        throw std::out_of_range("Data poza zakresem lat 1-9999");
    return Data::zNumeru(static_cast<int>(n));
}
}   // namespace

Data Data::operator+(int dni) const
{
    return przesun(*this, dni);
}
Data Data::operator-(int dni) const
{
    // Widened before the negation, because the lowest int has no positive counterpart.
    return przesun(*this, -static_cast<long long>(dni));
}

int Data::operator-(const Data& b) const
{
    // The empty date holds 0, so subtracting it would give a number that looks like a real count
    // of days.
    if (pusta() || b.pusta())
        throw std::invalid_argument("Odejmowanie pustej daty");
    return numer_ - b.numer_;
}

std::string Data::tekst() const
{
    if (pusta())
        return {};
    const Dzien d = zNumeruDnia(numer_);
    std::string w;
    w.reserve(10);
    dwieCyfry(w, d.dzien);
    w.push_back('-');
    dwieCyfry(w, d.miesiac);
    w.push_back('-');
    czteryCyfry(w, d.rok);
    return w;
}

std::string Data::iso() const
{
    if (pusta())
        return {};
    const Dzien d = zNumeruDnia(numer_);
    std::string w;
    w.reserve(10);
    czteryCyfry(w, d.rok);
    w.push_back('-');
    dwieCyfry(w, d.miesiac);
    w.push_back('-');
    dwieCyfry(w, d.dzien);
    return w;
}

std::string Data::dtos() const
{
    std::string w;
    if (pusta()) {
        // Eight blanks keep the width fixed and sort before digits, so the texts order as the
        // dates do.
        w.assign(8, ' ');
        return w;
    }
    const Dzien d = zNumeruDnia(numer_);
    w.reserve(8);
    czteryCyfry(w, d.rok);
    dwieCyfry(w, d.miesiac);
    dwieCyfry(w, d.dzien);
    return w;
}

Data PierwszyDzienMiesiaca(int rok, int miesiac)
{
    return Data::zDnia(rok, miesiac, 1);
}

Data OstatniDzienMiesiaca(int rok, int miesiac)
{
    // Checked here because dniMiesiaca runs before zDnia can refuse the month; a bad year is left
    // to zDnia.
    if (miesiac < 1 || miesiac > 12)
        throw std::invalid_argument("Niepoprawny miesiąc: " + std::to_string(miesiac));
    return Data::zDnia(rok, miesiac, dniMiesiaca(rok, miesiac));
}

Data PierwszyDzienRoku(int rok)
{
    return Data::zDnia(rok, 1, 1);
}
Data OstatniDzienRoku(int rok)
{
    return Data::zDnia(rok, 12, 31);
}
