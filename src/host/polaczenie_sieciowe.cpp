#include "host/polaczenie_sieciowe.h"

#include <curl/curl.h>

#include "host/windows/okno_oczekiwania.h"

namespace {

// Asked by libcurl as the transfer goes: non-zero stops it, as a failure of its own, so that what
// it was waiting for is not waited for again when the transfer is put away.
int postep(void* przerwij, curl_off_t /*doPobrania*/, curl_off_t /*pobrano*/, curl_off_t /*doWyslania*/,
           curl_off_t /*wyslano*/)
{
    return *static_cast<bool*>(przerwij) ? 1 : 0;
}

}   // namespace

WynikPolaczenia WykonajPolaczenie(void* polaczenie, const std::string& tekstOczekiwania)
{
    auto* curl = static_cast<CURL*>(polaczenie);
    WynikPolaczenia w;
    CURLM* wiele = curl_multi_init();
    if (!wiele) {
        w.kod = CURLE_OUT_OF_MEMORY;
        return w;
    }
    bool przerwij = false;
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, postep);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &przerwij);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_multi_add_handle(wiele, curl);
    {
        OknoOczekiwania czekanie(tekstOczekiwania, OknoOczekiwania::Przerywalne{});
        int trwa = 1;
        while (curl_multi_perform(wiele, &trwa) == CURLM_OK && trwa > 0) {
            // A short wait for the network, then the windows' turn.
            curl_multi_poll(wiele, nullptr, 0, 50, nullptr);
            czekanie.czekaj();
            if (!przerwij && czekanie.przerwane())
                // The transfer ends at its next step, with nothing more waited for.
                przerwij = w.przerwane = true;
        }
    }
    w.kod = CURLE_RECV_ERROR;
    int zostalo = 0;
    while (CURLMsg* m = curl_multi_info_read(wiele, &zostalo))
        if (m->msg == CURLMSG_DONE && m->easy_handle == curl)
            w.kod = m->data.result;
    curl_multi_remove_handle(wiele, curl);
    curl_multi_cleanup(wiele);
    return w;
}

std::string OpisBleduPolaczenia(int kod, const NazwaStrony& s)
{
    switch (static_cast<CURLcode>(kod)) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return "nie znaleziono " + s.kogo + " (sprawdź jego adres i połączenie z siecią)";
    case CURLE_COULDNT_RESOLVE_PROXY:
        return "nie znaleziono serwera pośredniczącego";
    case CURLE_COULDNT_CONNECT:
        return s.kto + " nie odpowiada";
    case CURLE_OPERATION_TIMEDOUT:
        return s.kto + " nie odpowiedział w wyznaczonym czasie";
    case CURLE_LOGIN_DENIED:
        return s.kto + " nie przyjął użytkownika lub hasła";
    case CURLE_USE_SSL_FAILED:
        return s.kto + " nie pozwala na połączenie szyfrowane";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return "nie można potwierdzić certyfikatu " + s.kogo;
    case CURLE_SSL_CONNECT_ERROR:
        return "nie można nawiązać połączenia szyfrowanego z " + s.kim;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return "połączenie z " + s.kim + " zostało przerwane";
    case CURLE_WEIRD_SERVER_REPLY:
        return s.kto + " odpowiedział w nieznany sposób";
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return "adres " + s.kogo + " jest niepoprawny";
    default:
        return "błąd połączenia z " + s.kim + " (kod " + std::to_string(kod) + ")";
    }
}
