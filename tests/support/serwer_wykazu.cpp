/*
 * Runs a small HTTP server for tests as a child Python process that gives fixed answers by
 * taxpayer number. The constructor writes the script, forks, waits for the file in which the child
 * reports its port, and then points the "wykaz.adres" setting at it, so the company data must be
 * open by then.
 */
#include "support/serwer_wykazu.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "host/registers/opcje.h"

namespace {

// The number is the part of the path between /nip/ and the question mark. The date is checked
// after the table is read and overrides its answer, so a request for another day gets a 400 even
// for a number in the table.
const char* Serwer = R"(
import http.server, json, sys
class H(http.server.BaseHTTPRequestHandler):
    def log_message(self, *a): pass
    def do_GET(self):
        nip = self.path.split('/nip/')[1].split('?')[0]
        date_ok = 'date=2026-12-29' in self.path
        odp = {
            '1111111111': (200, {'result': {'subject': {'name': 'X', 'accountNumbers': ['61109010140000071219812874', '27114020040000300201355387']}, 'requestId': 'a'}}),
            '2222222222': (200, {'result': {'subject': None, 'requestId': 'b'}}),
            '3333333333': (400, {'code': 'WL-113', 'message': 'Pole NIP ma nieprawidłową długość.'}),
            '4444444444': (400, {'exception': {'code': 'WL-115', 'message': 'Nieprawidłowy NIP.'}}),
        }.get(nip)
        if not date_ok: odp = (400, {'code': 'DATE', 'message': 'brak daty'})
        if odp is None:
            body = b'<html>to nie jest JSON'; status = 500
        else:
            status, obj = odp; body = json.dumps(obj).encode()
        self.send_response(status); self.send_header('Content-Type', 'application/json'); self.end_headers()
        self.wfile.write(body)
s = http.server.HTTPServer(('127.0.0.1', 0), H)
open(sys.argv[1], 'w').write(str(s.server_address[1]))
s.serve_forever()
)";

}   // namespace

SerwerWykazu::SerwerWykazu(const std::filesystem::path& katalog)
{
    std::ofstream(katalog / "serwer.py") << Serwer;
    const std::string port = (katalog / "port").string();
    pid_ = ::fork();
    if (pid_ == 0) {
        ::execlp("python3", "python3", (katalog / "serwer.py").c_str(), port.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // At most 100 x 50 ms = 5 s.
    for (int i = 0; i < 100 && !std::filesystem::exists(port); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The port file exists from the moment the script opens it, before the number is in it; the
    // pause leaves time for the write.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream(port) >> port_;
    if (port_.empty()) {
        zatrzymaj();
        throw std::runtime_error("Serwer wykazu podatników nie wystartował");
    }
    // Set only once the port is known, so a failed start leaves the earlier address in place.
    ZapiszOpcje("wykaz.adres", "http://127.0.0.1:" + port_ + "/");
}

SerwerWykazu::~SerwerWykazu()
{
    zatrzymaj();
}

void SerwerWykazu::zatrzymaj()
{
    // Nothing to do when the child was already stopped and reaped.
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}
