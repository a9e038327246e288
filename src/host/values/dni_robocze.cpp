#include "host/values/dni_robocze.h"

namespace {

// Easter Sunday by the Gregorian computus (the anonymous algorithm of 1876).
Data Wielkanoc(int rok)
{
    const int a = rok % 19;
    const int b = rok / 100;
    const int c = rok % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int miesiac = (h + l - 7 * m + 114) / 31;
    const int dzien = (h + l - 7 * m + 114) % 31 + 1;
    return Data::zDnia(rok, miesiac, dzien);
}

bool stale(int rok, int miesiac, int dzien)
{
    switch (miesiac * 100 + dzien) {
    case 101:    // New Year
    case 501:    // Labour Day
    case 503:    // Constitution Day
    case 815:    // Assumption
    case 1101:   // All Saints
    case 1111:   // Independence Day
    case 1225:
    case 1226:   // Christmas
        return true;
    case 106:   // Epiphany, a holiday again from 2011
        return rok >= 2011;
    case 1224:   // Christmas Eve, from 2025
        return rok >= 2025;
    default:
        return false;
    }
}

}   // namespace

bool SwietoPanstwowe(const Data& dzien)
{
    if (dzien.pusta())
        return false;
    const int rok = dzien.rok();
    const int miesiac = dzien.miesiac();
    if (stale(rok, miesiac, dzien.dzien()))
        return true;
    // The movable feasts fall between 22 March (Easter) and 24 June (Corpus Christi).
    if (miesiac < 3 || miesiac > 6)
        return false;
    const int odWielkanocy = dzien - Wielkanoc(rok);
    return odWielkanocy == 0        // Easter Sunday
           || odWielkanocy == 1     // Easter Monday
           || odWielkanocy == 49    // Pentecost
           || odWielkanocy == 60;   // Corpus Christi
}

Data DzienRoboczy(const Data& dzien)
{
    Data d = dzien;
    while (!d.pusta() && (d.dzienTygodnia() >= 6 || SwietoPanstwowe(d)))
        d += 1;
    return d;
}
