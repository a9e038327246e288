#pragma once
// One typed constant per field of the declared tables (definicje_tabel.cpp), sorted by name.
// Reading `obszar[KWOTA]` gives a Liczba, `obszar[NAZWA_SKR]` a text, `obszar[DATA_DOK]` a Data.

#include "host/tables/pole.h"

inline const PoleC ADRES{"ADRES"};
inline const PoleC BANK{"BANK"};
inline const PoleN BRUTTO{"BRUTTO"};
inline const PoleC CEL{"CEL"};
inline const PoleL CZY_VAT{"CZY_VAT"};
inline const PoleD DATA{"DATA"};
inline const PoleD DATA_DOK{"DATA_DOK"};
inline const PoleD DATA_FAKT{"DATA_FAKT"};
inline const PoleD DATA_KS{"DATA_KS"};
inline const PoleD DATA_P{"DATA_P"};
inline const PoleD DATA_Z{"DATA_Z"};
inline const PoleD DO{"DO"};
inline const PoleN DOKUMENT{"DOKUMENT"};
inline const PoleN DO_ROZL{"DO_ROZL"};
inline const PoleN DZIENNIK{"DZIENNIK"};
inline const PoleC EMAIL{"EMAIL"};
inline const PoleC FAKTURA{"FAKTURA"};
inline const PoleC FORMA_P{"FORMA_P"};
inline const PoleN GODZINA{"GODZINA"};
inline const PoleC KOD{"KOD"};
inline const PoleC KONTO{"KONTO"};
inline const PoleC KONTO_VAT{"KONTO_VAT"};
inline const PoleL KRAJOWA{"KRAJOWA"};
inline const PoleC KSIEGA{"KSIEGA"};
inline const PoleN KURS{"KURS"};
inline const PoleN KWOTA{"KWOTA"};
inline const PoleN KWOTA_Z{"KWOTA_Z"};
inline const PoleN LP{"LP"};
inline const PoleC MIASTO{"MIASTO"};
inline const PoleC MIEJSCOWOS{"MIEJSCOWOS"};
inline const PoleN MIESIAC{"MIESIAC"};
inline const PoleN MINUTA{"MINUTA"};
inline const PoleC NAZWA{"NAZWA"};
inline const PoleC NAZWAPELNA{"NAZWAPELNA"};
inline const PoleC NAZWAZL{"NAZWAZL"};
inline const PoleC NAZWA_PEL{"NAZWA_PEL"};
inline const PoleC NAZWA_SKR{"NAZWA_SKR"};
inline const PoleN NETTO{"NETTO"};
inline const PoleC NIP{"NIP"};
inline const PoleC NIP_KOD{"NIP_KOD"};
inline const PoleM NOTATKI{"NOTATKI"};
inline const PoleC NRDOMU{"NRDOMU"};
inline const PoleC NRLOKALU{"NRLOKALU"};
inline const PoleC NRRACH{"NRRACH"};
inline const PoleN NUMER{"NUMER"};
inline const PoleC NUMER_DOK{"NUMER_DOK"};
inline const PoleC NUMER_DOK2{"NUMER_DOK2"};
inline const PoleC NUMER_DOK3{"NUMER_DOK3"};
inline const PoleC NUMER_DOK4{"NUMER_DOK4"};
inline const PoleC NUMER_DOK5{"NUMER_DOK5"};
inline const PoleN NUM_KASY{"NUM_KASY"};
inline const PoleN N_BRUTTO{"N_BRUTTO"};
inline const PoleN N_POZOSTAL{"N_POZOSTAL"};
inline const PoleN N_POZOS_ZL{"N_POZOS_ZL"};
inline const PoleN N_WARTSC_Z{"N_WARTSC_Z"};
inline const PoleN OBROTYD{"OBROTYD"};
inline const PoleD OD{"OD"};
inline const PoleC OPIS{"OPIS"};
inline const PoleN OPOZNIENIE{"OPOZNIENIE"};
inline const PoleC OSOBA_FAKT{"OSOBA_FAKT"};
inline const PoleL PODZIELONA{"PODZIELONA"};
inline const PoleN POZOSTALO{"POZOSTALO"};
inline const PoleN POZOST_ZL{"POZOST_ZL"};
inline const PoleC PRZED_HAND{"PRZED_HAND"};
inline const PoleC P_BANK{"P_BANK"};
inline const PoleC P_KONTO{"P_KONTO"};
inline const PoleC P_SWIFT{"P_SWIFT"};
inline const PoleN REJESTR{"REJESTR"};
inline const PoleN ROK{"ROK"};
inline const PoleN ROZLICZ{"ROZLICZ"};
inline const PoleL ROZL_CAL{"ROZL_CAL"};
inline const PoleN ROZL_TYP{"ROZL_TYP"};
inline const PoleL RYCZALT{"RYCZALT"};
inline const PoleN SALDO{"SALDO"};
inline const PoleN SNUO{"SNUO"};
inline const PoleN STAN{"STAN"};
inline const PoleN STAWKA{"STAWKA"};
inline const PoleC SWIFT{"SWIFT"};
inline const PoleC SYMBOL{"SYMBOL"};
inline const PoleC TABELA{"TABELA"};
inline const PoleD TABELA_D{"TABELA_D"};
inline const PoleC TELEFON{"TELEFON"};
inline const PoleD TERMIN{"TERMIN"};
inline const PoleD TERMIN_P{"TERMIN_P"};
inline const PoleC TRESC{"TRESC"};
inline const PoleN TYP{"TYP"};
inline const PoleN TYP_FAKT{"TYP_FAKT"};
inline const PoleC TYTUL{"TYTUL"};
inline const PoleC TYTULEM{"TYTULEM"};
inline const PoleC ULICA{"ULICA"};
inline const PoleC UWAGI{"UWAGI"};
inline const PoleN VAT{"VAT"};
inline const PoleC VOK_BANK{"VOK_BANK"};
inline const PoleC VOK_KONTO{"VOK_KONTO"};
inline const PoleC VOK_SWIFT{"VOK_SWIFT"};
inline const PoleC WALUTA{"WALUTA"};
inline const PoleN WARTOSC{"WARTOSC"};
inline const PoleN WARTOSC_D{"WARTOSC_D"};
inline const PoleN WARTOSC_F{"WARTOSC_F"};
inline const PoleN WARTOSC_R{"WARTOSC_R"};
inline const PoleN WARTOSC_Z{"WARTOSC_Z"};
inline const PoleN WPISY{"WPISY"};
inline const PoleD WST_DATA{"WST_DATA"};
inline const PoleC WST_UZYTK{"WST_UZYTK"};
inline const PoleD ZMI_DATA{"ZMI_DATA"};
inline const PoleC ZMI_UZYTK{"ZMI_UZYTK"};
inline const PoleL ZZDDPTOR{"ZZDDPTOR"};
inline const PoleN Z_BRUTTO{"Z_BRUTTO"};
inline const PoleN Z_POZOSTAL{"Z_POZOSTAL"};
inline const PoleN Z_POZOS_ZL{"Z_POZOS_ZL"};
inline const PoleN Z_WARTSC_Z{"Z_WARTSC_Z"};

// Constants named <table>_<field>, for a field whose bare name cannot serve.
// UWAGI and TERMIN have another type in one table than elsewhere; the bare constant keeps the type
// of the tables read most (OBROTYD for TERMIN), and these name the field of the one that differs.
inline const PoleM BANK_UWAGI{"UWAGI"};         // BANK: remarks of any length; elsewhere 100 characters
inline const PoleN FZAPLATY_TERMIN{"TERMIN"};   // FZAPLATY: days to the due date; OBROTYD.TERMIN is the due date
// ODSETKI is also the class function of the interest note, so the interest of a period is named here.
inline const PoleN ODSETKI_ODSETKI{"ODSETKI"};
