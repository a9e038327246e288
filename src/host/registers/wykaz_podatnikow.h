#pragma once
// The list of VAT taxpayers that the tax office publishes: the bank accounts it knows for a
// tax number on a day. Asked over HTTPS with the certificate checked and a time-out; its
// address is a setting ("wykaz.adres", the office's own by default), and plain HTTP is taken
// only from this machine (loopback), for tests. The tax number is reduced to its digits
// before it goes into the address.

#include <string>
#include <string_view>
#include <vector>

#include "host/values/data.h"

struct WynikWykazu {
    enum class Stan { Znaleziony, NieZnaleziony, Blad };
    Stan stan = Stan::Blad;
    std::vector<std::string> rachunki;   // 26 digits each
    std::string komunikat;               // Polish, for a failure
};

WynikWykazu SzukajWWykaziePodatnikow(std::string_view nip, const Data& dzien);

// The address when no setting gives one.
inline constexpr const char* AdresWykazuPodatnikow = "https://wl-api.mf.gov.pl";
