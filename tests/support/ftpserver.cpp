/*
 * Runs a pyftpdlib server in a child Python process, so that FTP code can be exercised against a
 * real server on 127.0.0.1. start() writes the options as JSON into the work folder, runs the
 * embedded script on that file and takes the port from the first line the script prints. The
 * script logs into the same folder, which is how sawConnection() can tell that a client came by.
 * stop() ends the process, and start() and the destructor both go through it.
 */
#include "ftpserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Binding to port 0 lets the system pick a free port. Uploads and downloads share one counter:
// with dieOnTransfer 2 on a plain connection, the first transfer completes and the second ends the
// process with code 3 once some bytes have moved; 0 never does. use_sendfile must stay off, as
// sendfile would bypass the overridden send(). An override's folder has to exist while
// override_perm() runs, so it is created first and removed afterwards unless "keep" is set.
const char* kScript = R"PY(
import json, os, sys, logging
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, DTPHandler
from pyftpdlib.servers import FTPServer

cfg = json.load(open(sys.argv[1]))
logging.basicConfig(filename=cfg["log"], level=logging.INFO)
auth = DummyAuthorizer()
for u in cfg["users"]:
    auth.add_user(u["name"], u["password"], u["home"], perm=u["perm"])

die_on = cfg["dieOnTransfer"]
state = {"transfers": 0, "dying": False}

class DyingDTP(DTPHandler):
    def send(self, data):
        n = super().send(data)
        if state["dying"] and n > 0:
            os._exit(3)
        return n
    def handle_read(self):
        DTPHandler.handle_read(self)
        if state["dying"] and self.tot_bytes_received > 0:
            os._exit(3)
    handle_read_event = handle_read

for o in cfg["overrides"]:
    os.makedirs(o["folder"], exist_ok=True)
    for u in cfg["users"]:
        auth.override_perm(u["name"], o["folder"], o["perm"])
    if not o["keep"]:
        os.rmdir(o["folder"])

base = FTPHandler
dtp = DyingDTP
if cfg["tls"]:
    from pyftpdlib.handlers import TLS_FTPHandler, TLS_DTPHandler
    base = TLS_FTPHandler
    base.certfile = cfg["cert"]
    base.keyfile = cfg["key"]
    class TlsDTP(TLS_DTPHandler):
        # A client that starts the data connection's handshake before its transfer command
        # would otherwise find the connection closed under it.
        def readable(self):
            if self._ssl_accepting or self._ssl_want_read:
                return True
            return super().readable()
    dtp = TlsDTP

class Handler(base):
    def _count(self):
        state["transfers"] += 1
        state["dying"] = die_on > 0 and state["transfers"] >= die_on
    def ftp_STOR(self, file, mode="w"):
        self._count()
        return base.ftp_STOR(self, file, mode)
    def ftp_RETR(self, file):
        self._count()
        return base.ftp_RETR(self, file)

Handler.authorizer = auth
Handler.use_sendfile = False
Handler.auth_failed_timeout = 0.1
Handler.dtp_handler = dtp
Handler.passive_ports = None
server = FTPServer(("127.0.0.1", 0), Handler)
print(server.address[1], flush=True)
server.serve_forever()
)PY";

// Self-signed and valid for a day. The subjectAltName carries the address the server binds to, so
// a client that checks the host name accepts it once it trusts this certificate.
const char* kCertScript = R"PY(
import sys
from OpenSSL import crypto
key = crypto.PKey(); key.generate_key(crypto.TYPE_RSA, 2048)
cert = crypto.X509()
cert.get_subject().CN = "127.0.0.1"
cert.set_serial_number(1)
cert.gmtime_adj_notBefore(-60)
cert.gmtime_adj_notAfter(86400)
cert.set_issuer(cert.get_subject())
cert.set_pubkey(key)
cert.add_extensions([
    crypto.X509Extension(b"subjectAltName", False, b"IP:127.0.0.1"),
    crypto.X509Extension(b"basicConstraints", True, b"CA:TRUE"),
])
cert.sign(key, "sha256")
open(sys.argv[1], "wb").write(crypto.dump_certificate(crypto.FILETYPE_PEM, cert))
open(sys.argv[2], "wb").write(crypto.dump_privatekey(crypto.FILETYPE_PEM, key))
)PY";

const QString kPython = QStringLiteral(TABULON_SYSTEM_PYTHON);

}  // namespace

FtpServer::FtpServer() : FtpServer(Options{}) {}
FtpServer::FtpServer(const Options& options) : m_options(options) {}
FtpServer::~FtpServer() { stop(); }

// Exists only after start() has run with tls set.
QString FtpServer::certPath() const { return m_work.filePath(QStringLiteral("cert.pem")); }

bool FtpServer::start()
{
    stop();
    if (m_options.tls) {
        QProcess gen;
        // Merged so that readAll() below also returns a Python traceback.
        gen.setProcessChannelMode(QProcess::MergedChannels);
        gen.start(kPython, {QStringLiteral("-c"), QString::fromUtf8(kCertScript), certPath(),
                            m_work.filePath(QStringLiteral("key.pem"))});
        if (!gen.waitForFinished(60000) || gen.exitCode() != 0) {
            m_error = QStringLiteral("certificate: ") + QString::fromUtf8(gen.readAll());
            return false;
        }
    }
    QJsonArray overrides;
    for (const Override& o : m_options.overrides)
        overrides.append(QJsonObject{{"folder", root() + QLatin1Char('/') + o.folder}, {"perm", o.perm}, {"keep", o.keep}});
    QJsonArray users;
    for (const User& u : m_options.users) {
        // An empty home means root() itself. The folder is created here because add_user() rejects
        // a home that does not exist.
        const QString home = u.home.isEmpty() ? root() : root() + QLatin1Char('/') + u.home;
        QDir().mkpath(home);
        users.append(QJsonObject{{"name", u.name}, {"password", u.password}, {"perm", u.perm}, {"home", home}});
    }
    const QJsonObject cfg{{"users", users},
                          {"dieOnTransfer", m_options.dieOnTransfer},
                          {"tls", m_options.tls},
                          {"overrides", overrides},
                          {"cert", certPath()},
                          {"key", m_work.filePath(QStringLiteral("key.pem"))},
                          {"log", m_work.filePath(QStringLiteral("server.log"))}};
    const QString cfgPath = m_work.filePath(QStringLiteral("server.json"));
    QFile f(cfgPath);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QJsonDocument(cfg).toJson());
    // Closed before the child starts, so that the whole text is on disk when the script reads it.
    f.close();

    m_process = std::make_unique<QProcess>();
    // Kept out of standard output, where the port line is expected, and still readable after the
    // process has ended.
    m_process->setStandardErrorFile(m_work.filePath(QStringLiteral("stderr.txt")));
    m_process->start(kPython, {QStringLiteral("-c"), QString::fromUtf8(kScript), cfgPath});
    QElapsedTimer t;
    t.start();
    // Waits up to 30 seconds in steps of 200 ms, without needing an event loop. A line that is not
    // a number converts to 0 and counts as failure.
    while (t.elapsed() < 30000) {
        if (m_process->canReadLine()) {
            m_port = m_process->readLine().trimmed().toInt();
            return m_port > 0;
        }
        // A script that ended early, for example on a failed import, is reported at once instead
        // of after the full wait.
        if (m_process->state() == QProcess::NotRunning)
            break;
        m_process->waitForReadyRead(200);
    }
    QFile err(m_work.filePath(QStringLiteral("stderr.txt")));
    err.open(QIODevice::ReadOnly);
    m_error = QString::fromUtf8(err.readAll());
    stop();
    return false;
}

void FtpServer::stop()
{
    // Harmless when nothing runs. The files in the work folder stay, so the log can still be read
    // after a stop.
    if (m_process) {
        if (m_process->state() != QProcess::NotRunning) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
        m_process.reset();
    }
    m_port = 0;
}

bool FtpServer::isRunning() const
{
    // QProcess notices an exit only while the event loop or one of its waitFor functions runs, so
    // the answer can lag behind a server that has just died.
    return m_process && m_process->state() == QProcess::Running;
}

bool FtpServer::sawConnection() const
{
    QFile log(m_work.filePath(QStringLiteral("server.log")));
    if (!log.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = log.readAll();
    // pyftpdlib logs this text on connecting, before any login, so a refused password counts too.
    // Python's logging appends, so sessions from before a restart of the same object also count.
    return text.contains("session opened");
}
