/*
 * Fetches a URL over HTTP or HTTPS with libcurl and returns status, body and error in one reply.
 * Each get() opens a handle of its own, blocks until the transfer ends or times out, and frees
 * everything before returning, so requests share no connection. writeBody() collects the answer
 * straight into the reply and stops it at the size limit.
 */
#include "httpclient.h"

#include <curl/curl.h>

#include <mutex>

namespace {

void initCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Sink {
    QByteArray* body;
    qsizetype limit;
    bool tooLarge = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    // Checked before appending, so the body never grows past the limit; an answer of exactly that
    // size is accepted.
    if (sink->body->size() + qsizetype(n) > sink->limit) {
        sink->tooLarge = true;
        return 0;  // ends the transfer
    }
    sink->body->append(data, qsizetype(n));
    return n;
}

}  // namespace

HttpReply CurlHttpClient::get(const QString& url, const HttpHeaders& headers, int timeoutMs)
{
    HttpReply reply;
    initCurl();
    CURL* curl = curl_easy_init();
    if (!curl) {
        reply.error = QStringLiteral("libcurl could not be started");
        return reply;
    }

    const QByteArray address = url.toUtf8();
    curl_slist* list = nullptr;
    // curl copies each string into the list, so the temporary header line may die at once.
    for (const auto& h : headers)
        list = curl_slist_append(list, QByteArray(h.first + ": " + h.second).constData());

    Sink sink{&reply.body, m_maxBody};
    char errbuf[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, address.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Covers the whole request, redirects included, not each step.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(timeoutMs));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(timeoutMs));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);

    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    reply.status = int(status);
    if (rc != CURLE_OK) {
        // A stop by writeBody() reaches curl as a mere write error, so the sink's flag supplies
        // the real reason.
        reply.error = sink.tooLarge ? QStringLiteral("the answer is too large")
                                    : QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(rc));
        // Drops a partial body. An answer with a status outside 200 to 299 arrived whole and keeps
        // its body.
        reply.body.clear();
    } else if (status < 200 || status > 299) {
        reply.error = QStringLiteral("HTTP status %1").arg(status);
    } else {
        reply.ok = true;
    }
    curl_slist_free_all(list);
    curl_easy_cleanup(curl);
    return reply;
}

std::unique_ptr<HttpClient> makeHttpClient()
{
    return std::make_unique<CurlHttpClient>();
}
