#pragma once
// DuzaFirma: the large firm the benchmark runs on. With the default parameters: 10 years of
// 20,000 journal documents each (half receivables, half payables, a tenth of them open),
// 300,000 payments, 5,000 contractors, 50,000 bank operations, 20,000 cash documents in the last
// year and 30 interest rates. Smaller parameters make a firm of the same shape for tests.
//
// The books agree as the sample firm's do: a document's paid amount is the sum of its payments
// in its currency, balances run, cash numbers run per symbol. The same parameters always make
// the same firm. Rows are written through the table layer, one transaction per year.

#include <cstdint>
#include <string>

class Magazyn;

struct ParametryDuzejFirmy {
    int ostatniRok = 0;   // 0: the current year
    int lata = 10;
    int dokumentowNaRok = 20000;
    int zaplat = 300000;
    int kontrahentow = 5000;
    int operacjiBankowych = 50000;
    int dokumentowKasowych = 20000;   // in the last year
    int stawekOdsetek = 30;
    std::uint64_t ziarno = 0x524f5a4c49435a41ULL;

    int rokKoncowy() const;
    // A text that names the firm these parameters make, for a cache to recognise it.
    std::string podpis() const;
};

// Writes the firm into `magazyn`, the open company data, which should be empty. Throws
// std::invalid_argument for parameters that cannot make the declared shape (too few payments
// for the settled documents, too few contractors to buy and sell).
void UtworzDuzaFirme(Magazyn& magazyn, const ParametryDuzejFirmy& parametry);

// The signature (ParametryDuzejFirmy::podpis) of the large firm in the open data, written when
// the firm was complete; empty for data that holds no complete large firm.
std::string PodpisZapisanejFirmy();
