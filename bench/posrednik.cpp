/*
 * Relays PostgreSQL connections through a loopback port, holding the bytes for a set time each
 * way. The parent parses the address, opens the listening socket and forks; the child runs one
 * poll loop in a single thread, and the parent gets back an address that leads to the port. Each
 * accepted client gets a server connection of its own, and the two directions between them each
 * keep a queue of chunks stamped with the time they fall due.
 */
#include "posrednik.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <libpq-fe.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <deque>
#include <list>
#include <map>
#include <stdexcept>
#include <vector>

namespace {

using Zegar = std::chrono::steady_clock;

// Where the server listens: a Unix socket's path, or a host and a port.
struct Serwer {
    // When not empty, this path is used and the host is ignored.
    std::string gniazdo;
    std::string host;
    std::string port = "5432";
};

// Keeps only the options that the address itself sets to something; empty ones are dropped. The
// values come out decoded, so they must be encoded again before going into a new address.
std::map<std::string, std::string> opcjeAdresu(const std::string& adres)
{
    char* blad = nullptr;
    PQconninfoOption* opcje = PQconninfoParse(adres.c_str(), &blad);
    if (!opcje) {
        // libpq may leave no message, for instance when memory runs out.
        const std::string powod = blad ? blad : "niepoprawny adres";
        PQfreemem(blad);
        throw std::runtime_error("Adres serwera PostgreSQL: " + powod);
    }
    std::map<std::string, std::string> wynik;
    for (auto* o = opcje; o->keyword; ++o)
        if (o->val && *o->val)
            wynik[o->keyword] = o->val;
    PQconninfoFree(opcje);
    return wynik;
}

Serwer serwer(const std::map<std::string, std::string>& opcje)
{
    Serwer s;
    if (auto p = opcje.find("port"); p != opcje.end())
        s.port = p->second;
    const auto h = opcje.find("host");
    const std::string host = h != opcje.end() ? h->second : "/var/run/postgresql";
    if (host.find(',') != std::string::npos)
        throw std::runtime_error("Pośrednik obsługuje jeden serwer, nie listę");
    // As in libpq, a host starting with a slash is the socket's directory: "/var/run/postgresql"
    // with port 5432 gives "/var/run/postgresql/.s.PGSQL.5432".
    if (host.starts_with("/"))
        s.gniazdo = host + "/.s.PGSQL." + s.port;
    else
        s.host = host;
    return s;
}

std::string zakodowane(const std::string& tekst)
{
    static const char* cyfry = "0123456789ABCDEF";
    std::string w;
    // The unsigned type keeps c >> 4 within 0 to 15 for bytes above 127 as well. "=" is 0x3D, so 3
    // and 13 pick "%3D".
    for (const unsigned char c : tekst) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            w += static_cast<char>(c);
        } else {
            w += '%';
            w += cyfry[c >> 4];
            w += cyfry[c & 15];
        }
    }
    return w;
}

// Returns a connected descriptor, which the caller must close, or -1.
int polaczZSerwerem(const Serwer& s)
{
    if (!s.gniazdo.empty()) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strncpy(a.sun_path, s.gniazdo.c_str(), sizeof a.sun_path - 1);
        if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0)
            return fd;
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    addrinfo wskazowka{};
    wskazowka.ai_socktype = SOCK_STREAM;
    addrinfo* adresy = nullptr;
    if (::getaddrinfo(s.host.c_str(), s.port.c_str(), &wskazowka, &adresy) != 0)
        return -1;
    int fd = -1;
    // Tries the resolved addresses in turn until one connects; a failed attempt sets fd back to
    // -1, which keeps the loop going.
    for (auto* a = adresy; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd >= 0 && ::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ::freeaddrinfo(adresy);
    if (fd >= 0) {
        // Without this, small messages could wait in the kernel to be joined with later ones,
        // adding a delay beyond the one asked for.
        const int tak = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &tak, sizeof tak);
    }
    return fd;
}

// What one side sent, held until its time comes.
struct Paczka {
    Zegar::time_point kiedy;
    std::vector<char> bajty;
    // Bytes of this chunk already sent; a partial send resumes from here.
    std::size_t wyslano = 0;
};

// One direction of a connection: read from `z`, written to `do_` after the delay.
struct Kierunek {
    int z = -1;
    int do_ = -1;
    // Oldest first. The delay is the same for every chunk, so due times never decrease along the
    // queue and looking at the front is enough.
    std::deque<Paczka> kolejka;
    bool koniec = false;   // `z` was closed: nothing more comes
};

// Both directions share the same two descriptors, swapped: what one reads from, the other writes
// to. Closing both `z` therefore closes the whole pair, each descriptor once.
struct Para {
    Kierunek doSerwera;
    Kierunek doKlienta;
    // A direction that has ended still delivers what it holds, so a client's last message reaches
    // the server after its delay before the pair is closed.
    bool zamknieta() const
    {
        return (doSerwera.koniec && doSerwera.kolejka.empty()) || (doKlienta.koniec && doKlienta.kolejka.empty());
    }
};

// Reads what is there; false when the side is closed or failed.
bool czytaj(Kierunek& k, Zegar::duration opoznienie)
{
    char bufor[65536];
    const ssize_t n = ::read(k.z, bufor, sizeof bufor);
    if (n > 0) {
        // The time runs from the moment of reading. With a delay of 2 ms, a query read at 10 ms
        // leaves at 12; an answer read at 13 leaves at 15.
        k.kolejka.push_back({Zegar::now() + opoznienie, std::vector<char>(bufor, bufor + n)});
        return true;
    }
    return n < 0 && (errno == EINTR || errno == EAGAIN);
}

// Writes what is due; false when the other side failed.
bool pisz(Kierunek& k)
{
    const auto teraz = Zegar::now();
    while (!k.kolejka.empty() && k.kolejka.front().kiedy <= teraz) {
        auto& p = k.kolejka.front();
        // MSG_NOSIGNAL turns a vanished receiver into an error return; otherwise SIGPIPE would end
        // the proxy and every other connection with it.
        const ssize_t n = ::send(k.do_, p.bajty.data() + p.wyslano, p.bajty.size() - p.wyslano, MSG_NOSIGNAL);
        if (n < 0)
            return errno == EINTR || errno == EAGAIN;
        p.wyslano += static_cast<std::size_t>(n);
        // The rest stays at the front, so the order of bytes holds, and goes out on a later turn
        // of the loop.
        if (p.wyslano < p.bajty.size())
            return true;
        k.kolejka.pop_front();
    }
    return true;
}

[[noreturn]] void posrednicz(int nasluch, const Serwer& s, Zegar::duration opoznienie)
{
    // A list, because `czyje` points into its elements while new pairs are added; they must not
    // move.
    std::list<Para> pary;
    // What each descriptor polled stands for: a direction, and whether it is its writing side.
    std::vector<pollfd> zdarzenia;
    // Entry i describes entry i of `zdarzenia`, so the two are always extended together; entry 0
    // is the listening socket and has no direction.
    std::vector<std::pair<Kierunek*, bool>> czyje;
    for (;;) {
        zdarzenia.assign(1, pollfd{nasluch, POLLIN, 0});
        czyje.assign(1, {nullptr, false});
        auto najblizszy = Zegar::time_point::max();
        const auto teraz = Zegar::now();
        for (auto& p : pary)
            for (Kierunek* k : {&p.doSerwera, &p.doKlienta}) {
                if (!k->koniec) {
                    zdarzenia.push_back({k->z, POLLIN, 0});
                    czyje.emplace_back(k, false);
                }
                if (k->kolejka.empty())
                    continue;
                // Writability is asked for only once the front chunk is due. An idle socket is
                // nearly always writable, so asking earlier would wake the loop at once, over and
                // over; a chunk not yet due shortens the wait instead.
                if (k->kolejka.front().kiedy <= teraz) {
                    zdarzenia.push_back({k->do_, POLLOUT, 0});
                    czyje.emplace_back(k, true);
                } else {
                    najblizszy = std::min(najblizszy, k->kolejka.front().kiedy);
                }
            }
        timespec czas{};
        // Left null when no chunk is waiting for its time: ppoll then sleeps until a descriptor is
        // ready.
        timespec* limit = nullptr;
        if (najblizszy != Zegar::time_point::max()) {
            const auto ile = std::max(Zegar::duration::zero(), najblizszy - teraz);
            // ppoll takes nanoseconds where poll takes whole milliseconds, so a delay of 0.5 ms is
            // kept: 500,000 ns gives 0 s and 500,000 ns.
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(ile).count();
            czas = {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
            limit = &czas;
        }
        if (::ppoll(zdarzenia.data(), zdarzenia.size(), limit, nullptr) < 0 && errno != EINTR)
            ::_exit(1);
        if ((zdarzenia[0].revents & POLLIN) != 0) {
            const int klient = ::accept4(nasluch, nullptr, nullptr, SOCK_CLOEXEC);
            if (klient >= 0) {
                const int tak = 1;
                ::setsockopt(klient, IPPROTO_TCP, TCP_NODELAY, &tak, sizeof tak);
                const int doSerwera = polaczZSerwerem(s);
                if (doSerwera < 0) {
                    ::close(klient);
                } else {
                    auto& p = pary.emplace_back();
                    p.doSerwera.z = klient;
                    p.doSerwera.do_ = doSerwera;
                    p.doKlienta.z = doSerwera;
                    p.doKlienta.do_ = klient;
                }
            }
        }
        for (std::size_t i = 1; i < zdarzenia.size(); ++i) {
            auto [k, piszacy] = czyje[i];
            // Errors and hang-ups count as events too: the read or send that follows then reports
            // the failure.
            if ((zdarzenia[i].revents & (POLLIN | POLLOUT | POLLERR | POLLHUP)) == 0)
                continue;
            if (piszacy) {
                if (!pisz(*k)) {
                    // What is queued can no longer be delivered; emptying the queue lets
                    // zamknieta() hold at once.
                    k->kolejka.clear();
                    k->koniec = true;
                }
            } else if (!czytaj(*k, opoznienie)) {
                k->koniec = true;
            }
        }
        // Pairs are removed only after all events are handled, since `czyje` still points into
        // them until then.
        for (auto it = pary.begin(); it != pary.end();) {
            if (it->zamknieta()) {
                ::close(it->doSerwera.z);
                ::close(it->doKlienta.z);
                it = pary.erase(it);
            } else {
                ++it;
            }
        }
    }
}

}   // namespace

// The address is parsed and the port opened before the fork, so failures there reach the caller as
// exceptions. The socket already listens by then, so a client that connects before the child's
// first accept waits in the backlog.
std::string UruchomPosrednika(const std::string& adres, double milisekund)
{
    auto opcje = opcjeAdresu(adres);
    const Serwer s = serwer(opcje);
    const int nasluch = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port was left at zero, so the system picks a free one, and getsockname writes it back
    // into `a`.
    socklen_t dlugosc = sizeof a;
    if (nasluch < 0 || ::bind(nasluch, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(nasluch, 16) != 0
        || ::getsockname(nasluch, reinterpret_cast<sockaddr*>(&a), &dlugosc) != 0)
        throw std::runtime_error(std::string("Pośrednik: ") + std::strerror(errno));
    const pid_t rodzic = ::getpid();
    const pid_t dziecko = ::fork();
    if (dziecko < 0)
        throw std::runtime_error("fork");
    if (dziecko == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal covers only a parent that dies after the prctl call; a changed parent
        // here means that it died before.
        if (::getppid() != rodzic)
            ::_exit(0);
        posrednicz(nasluch, s,
                   std::chrono::duration_cast<Zegar::duration>(std::chrono::duration<double, std::milli>(milisekund)));
    }
    ::close(nasluch);
    // libpq would connect to hostaddr in preference to host, bypassing the proxy, so both go. The
    // remaining options, such as user and dbname, are passed on as query parameters.
    opcje.erase("host");
    opcje.erase("hostaddr");
    opcje["port"] = std::to_string(ntohs(a.sin_port));
    std::string wynik = "postgresql:///?host=127.0.0.1";
    for (const auto& [klucz, wartosc] : opcje)
        wynik += "&" + klucz + "=" + zakodowane(wartosc);
    return wynik;
}
