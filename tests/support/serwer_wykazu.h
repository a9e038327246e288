#pragma once
// SerwerWykazu: a server on this machine that answers over plain HTTP as the tax office's list
// of VAT taxpayers does, and the "wykaz.adres" setting pointed at it. For the day 29-12-2026:
// 1111111111 has two accounts, 2222222222 is no taxpayer, 3333333333 and 4444444444 get the
// office's two forms of an error, and any other number a page that is not JSON.

#include <sys/types.h>

#include <filesystem>
#include <string>

class SerwerWykazu {
public:
    // Starts it, with its files in `katalog`, in the company data that is open.
    explicit SerwerWykazu(const std::filesystem::path& katalog);
    ~SerwerWykazu();
    SerwerWykazu(const SerwerWykazu&) = delete;
    SerwerWykazu& operator=(const SerwerWykazu&) = delete;

    // Stops it; the address stays, so a look-up then finds nothing listening.
    void zatrzymaj();
    const std::string& port() const { return port_; }

private:
    pid_t pid_ = -1;
    std::string port_;
};
