#pragma once
// Transakcja: a scope guard around writes that belong together (a payment and its paid amount,
// a compensation, a balance run, a batch). All or nothing on every storage: unless
// zatwierdz() is called, the end of the scope rolls everything back. Guards nest; an inner
// one that is not committed undoes only its own part. Only one transaction runs at a time
// among all workstations, so a check made inside one still holds at its commit. It never
// spans a question to the user. On a server its writes go in batches with the statements that
// follow them (see Polaczenie): a write that fails is reported by the next statement that waits
// for the server, at the latest by the commit, and the whole transaction rolls back.

class Transakcja {
public:
    Transakcja();
    ~Transakcja();
    Transakcja(const Transakcja&) = delete;
    Transakcja& operator=(const Transakcja&) = delete;

    void zatwierdz();

private:
    bool aktywna_ = true;
};
