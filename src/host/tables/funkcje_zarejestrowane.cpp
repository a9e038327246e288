// The functions that other parts of the host lend to filter and column texts, registered by
// name with the type of their value; they take no arguments and are prepared once per table.

#include <mutex>
#include <optional>
#include <unordered_map>

#include "host/tables/wezly_wyrazenia.h"

namespace {

using A = const Argumenty&;
using W = const Wiersz&;
using B = std::string&;
using Widok = std::string_view;

// The declared type goes with the preparation because each row's result is checked against it.
struct FunkcjaZewnetrzna {
    Typ typ;
    PrzygotowanieFunkcji przygotuj;
};

// Every access to the map holds `blokada`, and its keys are always in the form KluczFunkcji gives.
struct Rejestr {
    std::mutex blokada;
    std::unordered_map<std::string, FunkcjaZewnetrzna> funkcje;
};

// A local static is built on the first call, so registration from another file's static
// initialiser finds it ready.
Rejestr& rejestr()
{
    static Rejestr r;
    return r;
}

}   // namespace

// Blanks and tabs are dropped and ASCII letters raised, so "moja Fun" gives "MOJAFUN". Bytes of
// other letters pass unchanged, so "ł" and "Ł" make different keys.
std::string KluczFunkcji(std::string_view nazwa)
{
    std::string k;
    for (char c : nazwa)
        if (c != ' ' && c != '\t')
            k += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    return k;
}

WezelPtr WywolanieZarejestrowanej(std::string_view nazwa, std::size_t bajt, Argumenty argumenty,
                                  const OpisTabeli& tabela)
{
    // The entry is copied out so that the lock is released before `przygotuj` runs; a preparation
    // that came back to the registry would otherwise block on the mutex its own thread holds.
    std::optional<FunkcjaZewnetrzna> f;
    {
        auto& r = rejestr();
        std::scoped_lock lock(r.blokada);
        const auto it = r.funkcje.find(KluczFunkcji(nazwa));
        if (it != r.funkcje.end())
            f = it->second;
    }
    if (!f)
        throw BladWezla{bajt, "nieznana funkcja „" + std::string(nazwa) + "”"};
    if (!argumenty.empty())
        throw BladWezla{argumenty.front()->bajt, "funkcja „" + std::string(nazwa) + "” nie przyjmuje argumentów"};
    FunkcjaWiersza licz;
    try {
        licz = f->przygotuj(tabela);
    } catch (...) {
        ZamienBlad(bajt);
    }
    // An empty function is how a preparation declines this table.
    if (!licz)
        throw BladWezla{bajt, "funkcja „" + std::string(nazwa) + "” nie działa na tabeli " + tabela.nazwa};
    const Typ typ = f->typ;
    // Gives back its own argument, so the result must be used within the expression that made the
    // temporary.
    auto sprawdz = [typ](const Wartosc& v) -> const Wartosc& {
        if (v.typ() != typ && !(typ == Typ::Tekst && v.tekstowa()))
            throw std::logic_error("Funkcja wyrażenia dała wartość typu " + NazwaTypu(v.typ()) + " zamiast "
                                   + NazwaTypu(typ));
        return v;
    };
    switch (typ) {
    case Typ::Liczba:
        return Funkcja<Typ::Liczba>(
            bajt, {}, [licz, sprawdz](A, W w) { return sprawdz(licz(w)).liczba(); }, false);
    case Typ::Data:
        return Funkcja<Typ::Data>(
            bajt, {}, [licz, sprawdz](A, W w) { return sprawdz(licz(w)).data(); }, false);
    case Typ::Logiczna:
        return Funkcja<Typ::Logiczna>(
            bajt, {}, [licz, sprawdz](A, W w) { return sprawdz(licz(w)).logiczna(); }, false);
    default:
        return Funkcja<Typ::Tekst>(
            bajt, {},
            [licz, sprawdz](A, W w, B b) {
                // Copied into the caller's buffer, since the returned view outlives the temporary
                // value.
                b = sprawdz(licz(w)).tekst();
                return Widok(b);
            },
            false);
    }
}

void ZarejestrujFunkcjeWyrazen(std::string_view nazwa, Typ typ, PrzygotowanieFunkcji przygotuj)
{
    if (typ == Typ::Memo)
        typ = Typ::Tekst;
    auto& r = rejestr();
    std::scoped_lock lock(r.blokada);
    // A later registration under the same key replaces the earlier one; nodes already built keep
    // the function they captured.
    r.funkcje.insert_or_assign(KluczFunkcji(nazwa), FunkcjaZewnetrzna{typ, std::move(przygotuj)});
}
