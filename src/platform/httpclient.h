#pragma once
// A small HTTP client: one blocking GET with a time limit. The update check uses it; tests put
// in their own client or run this one against a local server.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>

struct HttpReply {
    bool ok = false;      // the exchange completed with a 2xx status
    int status = 0;       // the HTTP status, 0 when no answer came
    QByteArray body;
    QString error;        // why it failed, for the log; empty when ok
};

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

class HttpClient {
public:
    virtual ~HttpClient() = default;
    // Fetches url (http or https) with the given request headers and waits for the answer,
    // at most timeoutMs for the whole exchange.
    virtual HttpReply get(const QString& url, const HttpHeaders& headers = {}, int timeoutMs = 15000) = 0;
};

// The libcurl client: certificates are checked, redirects are followed (at most five, to
// http or https only), and a body larger than maxBodyBytes ends the transfer as a failure.
class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(qsizetype maxBodyBytes = 4 * 1024 * 1024) : m_maxBody(maxBodyBytes) {}
    HttpReply get(const QString& url, const HttpHeaders& headers = {}, int timeoutMs = 15000) override;

private:
    qsizetype m_maxBody;
};

std::unique_ptr<HttpClient> makeHttpClient();
