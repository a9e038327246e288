#pragma once
// EksportZaplat: the transfer export of marked payables from a list of documents: made once
// before the marked rows, given each marked row while it is current, then asked to write the
// file. Which rows become transfers, the dialog and the file are the export's own.
//
// The export itself is not built yet: eksport() tells the user so and writes nothing.

#include <memory>

class ObszarRoboczy;

class EksportZaplat {
public:
    static std::shared_ptr<EksportZaplat> nowy();
    void dodajWiersz(const ObszarRoboczy& wiersz);
    void eksport();

private:
    int wierszy_ = 0;
};
