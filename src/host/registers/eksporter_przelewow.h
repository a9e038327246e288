#pragma once
// EksporterPrzelewow: what a class registered under the name "EksportPrzelewow" offers, the
// writer of stored transfer orders to a bank file: `dodajWiersz` once for each record to
// export, with the record given, then `eksport` once on the work area the records came from;
// without any `dodajWiersz` it takes every record the area's order and filter show. The host
// brings no writer; the list of transfer orders looks the class up and says so when none is
// there.

class ObszarRoboczy;

class EksporterPrzelewow {
public:
    virtual ~EksporterPrzelewow() = default;
    virtual void dodajWiersz(const ObszarRoboczy& rekord) = 0;
    virtual void eksport(ObszarRoboczy& obszar) = 0;
};
