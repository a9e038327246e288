#pragma once
// ZapisPliku: a file written whole or not at all. The text goes to a new file beside the
// target, which replaces the target by a rename only once it is complete and on the disk; so
// a reader sees the old file or the new one, never a part, and a failure at any point (no
// room, no rights, a missing directory) leaves the old file as it was. It is a scope guard:
// leaving the scope without `zatwierdz`, by an error too, removes the new file.
//
// Every failure is a BladPliku with a Polish message.

#include <string>
#include <string_view>

class ZapisPliku {
public:
    explicit ZapisPliku(const std::string& sciezka);
    ~ZapisPliku();
    ZapisPliku(const ZapisPliku&) = delete;
    ZapisPliku& operator=(const ZapisPliku&) = delete;

    // Appends bytes after the ones written before.
    void dopisz(std::string_view bajty);
    // Flushes to the disk and puts the file in place of the target.
    void zatwierdz();

private:
    void zapiszBufor();
    [[noreturn]] void blad(int numerBledu);

    std::string sciezka_;      // the target, links followed
    std::string tymczasowy_;   // the new file beside it
    std::string bufor_;
    int deskryptor_ = -1;
};

// The whole file at once, by ZapisPliku.
void ZapiszPlik(const std::string& sciezka, std::string_view bajty);
