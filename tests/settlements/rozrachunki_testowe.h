#pragma once
// What the tests of the schedules, statements and balance confirmation share: the payment
// forms, the firm, a document's type set after it is written, and printouts read as text.

#include <string>

#include "support/dokumenty.h"

void DopiszFormyZaplaty();
void UstawFirme(const std::string& nazwa, const std::string& nip, bool czyVat);
void UstawTypDokumentu(const std::string& tabela, std::int64_t rekord, int typFakt, const Liczba& vat);
// The text of a PDF file, laid out as printed.
std::string TekstPdf(const std::string& pdf);
// Keeps a file or a screenshot under ROZ_ZRZUTY, when it is set.
void ZachowajWydruk(const std::string& pdf, const std::string& nazwa);
std::string KatalogZrzutow();
