/*
 * Builds the Polish message for a failed file operation from the action, the path and a reason
 * that powod picks by errno value.
 */
#include "host/pliki/blad_pliku.h"

#include <cerrno>

namespace {

std::string powod(int numerBledu)
{
    switch (numerBledu) {
    case EACCES:
    case EPERM:
        return "brak uprawnień";
    case ENOENT:
        return "plik lub katalog nie istnieje";
    case ENOTDIR:
        return "część ścieżki nie jest katalogiem";
    case EISDIR:
        return "to jest katalog";
    case ENOSPC:
    case EDQUOT:
        return "brak miejsca na dysku";
    case EROFS:
        return "nośnik jest tylko do odczytu";
    case ENAMETOOLONG:
        return "za długa nazwa";
    case EFBIG:
        return "plik jest za duży";
    case EIO:
        return "błąd wejścia-wyjścia";
    case EBUSY:
    case ETXTBSY:
        return "plik jest zajęty";
    // A code without a text of its own keeps its number, so the message still tells such causes
    // apart.
    default:
        return "błąd systemu nr " + std::to_string(numerBledu);
    }
}

}   // namespace

std::string OpisBleduPliku(const std::string& czynnosc, const std::string& sciezka, int numerBledu)
{
    // czynnosc has to be an infinitive such as "odczytać", since it follows "Nie można".
    return "Nie można " + czynnosc + " pliku " + sciezka + ": " + powod(numerBledu);
}
