/*
 * Keeps named secrets in the desktop's key store or in a JSON file of base64 blobs.
 * SystemSecretStore tries the key store first and turns to the file store for the rest of its life
 * once a key store job ends as Unavailable. The file store caches nothing: its reads and writes
 * load the master key and the entries from disk each time. Key store calls block in a nested event
 * loop, so timers and other signals of the program can run during a call.
 */
#include "secretstore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <qt6keychain/keychain.h>

// ---------------------------------------------------------------------------------------------
// File store. Each secret is encrypted with a keystream of HMAC-SHA256 blocks over a fresh
// random nonce and a counter, and authenticated with HMAC-SHA256 (encrypt, then MAC); both keys
// are derived from the per-user master key in keyPath().

namespace {

constexpr int kMasterKeySize = 32;
constexpr int kNonceSize = 16;
constexpr int kTagSize = 32;
const QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
const QFileDevice::Permissions kOwnerFolder = kOwnerFile | QFileDevice::ExeOwner;

QByteArray hmac(const QByteArray& key, const QByteArray& data)
{
    return QMessageAuthenticationCode::hash(data, key, QCryptographicHash::Sha256);
}

QByteArray keystreamXor(const QByteArray& encKey, const QByteArray& nonce, const QByteArray& data)
{
    QByteArray out(data.size(), Qt::Uninitialized);
    QByteArray block;
    for (qsizetype i = 0; i < data.size(); ++i) {
        // Each HMAC block covers 32 bytes, and the counter is written with its highest byte first.
        // Byte 40 therefore uses block 1 at position 8. Since XOR undoes itself, the same function
        // encrypts and decrypts.
        if (i % 32 == 0) {
            QByteArray counter(8, '\0');
            quint64 n = quint64(i / 32);
            for (int b = 7; b >= 0; --b, n >>= 8)
                counter[b] = char(n & 0xff);
            block = hmac(encKey, nonce + counter);
        }
        out[i] = char(data[i] ^ block[i % 32]);
    }
    return out;
}

QByteArray randomBytes(int n)
{
    QByteArray b(n, Qt::Uninitialized);
    QRandomGenerator* g = QRandomGenerator::system();
    for (int i = 0; i < n; ++i)
        b[i] = char(g->bounded(256));
    return b;
}

QByteArray encrypt(const QByteArray& master, const QString& name, const QString& secret)
{
    // The nonce must be fresh for every call: two secrets under the same key and nonce would share
    // one keystream, and XORing their ciphertexts would cancel it out.
    const QByteArray nonce = randomBytes(kNonceSize);
    const QByteArray ct = keystreamXor(hmac(master, "enc"), nonce, secret.toUtf8());
    // The tag covers the entry's name as well, so a blob moved to another name in the file fails
    // to decrypt. The order nonce, ciphertext, tag is what decrypt() cuts apart; a secret of 5
    // bytes gives 16 + 5 + 32 = 53 bytes.
    const QByteArray tag = hmac(hmac(master, "mac"), name.toUtf8() + '\0' + nonce + ct);
    return nonce + ct + tag;
}

std::optional<QString> decrypt(const QByteArray& master, const QString& name, const QByteArray& blob)
{
    // An empty secret still takes 48 bytes, so anything shorter is damaged and could not be cut
    // into its parts.
    if (blob.size() < kNonceSize + kTagSize)
        return std::nullopt;
    const QByteArray nonce = blob.left(kNonceSize);
    const QByteArray ct = blob.mid(kNonceSize, blob.size() - kNonceSize - kTagSize);
    const QByteArray tag = blob.right(kTagSize);
    const QByteArray expected = hmac(hmac(master, "mac"), name.toUtf8() + '\0' + nonce + ct);
    // The differences of all 32 bytes are gathered before the decision, so the time taken does not
    // show where the first mismatch lies.
    int diff = 0;
    for (int i = 0; i < kTagSize; ++i)
        diff |= tag[i] ^ expected[i];
    if (diff != 0)
        return std::nullopt;
    return QString::fromUtf8(keystreamXor(hmac(master, "enc"), nonce, ct));
}

bool writeOwnerOnly(const QString& path, const QByteArray& data)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Permissions are narrowed on the temporary file before the secret data goes in. An early
    // return leaves the old file as it was, because QSaveFile replaces it only at commit().
    f.setPermissions(kOwnerFile);
    if (f.write(data) != data.size())
        return false;
    return f.commit() && QFile::setPermissions(path, kOwnerFile);
}

QJsonObject readEntries(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // A file that does not parse gives an empty object, just as a missing one does, so callers
    // simply see no entries.
    return QJsonDocument::fromJson(f.readAll()).object();
}

}  // namespace

FileSecretStore::FileSecretStore(const QString& folder) : m_folder(folder) {}

QString FileSecretStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Tabulon/secrets");
}

QString FileSecretStore::secretsPath() const { return m_folder + QStringLiteral("/secrets.dat"); }
QString FileSecretStore::keyPath() const { return m_folder + QStringLiteral("/secrets.key"); }

bool FileSecretStore::ensureFolder()
{
    if (!QDir().mkpath(m_folder))
        return false;
    return QFile::setPermissions(m_folder, kOwnerFolder);
}

// Fills *key from the key file; with create set, a missing key or one of the wrong size is
// replaced by a new one. On false, *key may hold unusable bytes and must not be used.
bool FileSecretStore::loadKey(bool create, QByteArray* key)
{
    QFile f(keyPath());
    if (f.open(QIODevice::ReadOnly)) {
        *key = QByteArray::fromBase64(f.readAll().trimmed());
        f.close();
        QFile::setPermissions(keyPath(), kOwnerFile);
        if (key->size() == kMasterKeySize)
            return true;
        if (!create)
            return false;
    }
    if (!create || !ensureFolder())
        return false;
    *key = randomBytes(kMasterKeySize);
    // A new key makes secrets written under an old one unreadable: start the file afresh.
    QFile::remove(secretsPath());
    return writeOwnerOnly(keyPath(), key->toBase64() + '\n');
}

bool FileSecretStore::write(const QString& key, const QString& secret)
{
    QByteArray master;
    if (!ensureFolder() || !loadKey(true, &master))
        return false;
    // The whole file is read, changed in memory and written back, so the other entries survive and
    // an entry of the same name is replaced.
    QJsonObject entries = readEntries(secretsPath());
    entries.insert(key, QString::fromLatin1(encrypt(master, key, secret).toBase64()));
    return writeOwnerOnly(secretsPath(), QJsonDocument(entries).toJson(QJsonDocument::Compact));
}

std::optional<QString> FileSecretStore::read(const QString& key)
{
    QByteArray master;
    // Reading never creates a key: a new one could not decrypt anything, and making it would
    // delete the stored entries.
    if (!loadKey(false, &master))
        return std::nullopt;
    const QJsonObject entries = readEntries(secretsPath());
    const auto it = entries.constFind(key);
    if (it == entries.constEnd())
        return std::nullopt;
    return decrypt(master, key, QByteArray::fromBase64(it->toString().toLatin1()));
}

bool FileSecretStore::remove(const QString& key)
{
    QJsonObject entries = readEntries(secretsPath());
    // An absent entry counts as removed, and the file is not rewritten. No master key is needed
    // here, since the blobs are not decrypted.
    if (!entries.contains(key))
        return true;
    entries.remove(key);
    return writeOwnerOnly(secretsPath(), QJsonDocument(entries).toJson(QJsonDocument::Compact));
}

// ---------------------------------------------------------------------------------------------
// Key store through QtKeychain. Its jobs report through a signal; each call waits for it in a
// local event loop, bounded by a timeout (a key store that hangs counts as unavailable).

namespace {

KeychainSecretStore::Status runJob(QKeychain::Job* job, int timeoutMs)
{
    QEventLoop loop;
    bool finished = false;
    // The loop is the context object of this connection, so a job that finishes after the timeout
    // no longer reaches the lambda and its references to local variables.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // A job may finish within start(). The quit() would then come before exec() and have no
    // effect, and the loop would wait out the whole timeout.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished)
        return KeychainSecretStore::Status::Unavailable;
    switch (job->error()) {
    case QKeychain::NoError:
        return KeychainSecretStore::Status::Ok;
    case QKeychain::EntryNotFound:
        return KeychainSecretStore::Status::NotFound;
    // Other errors, such as refused access, also count as Unavailable and so make
    // SystemSecretStore turn to its file.
    default:
        return KeychainSecretStore::Status::Unavailable;
    }
}

}  // namespace

KeychainSecretStore::KeychainSecretStore(const QString& service, int timeoutMs)
    : m_service(service), m_timeoutMs(timeoutMs)
{
}

bool KeychainSecretStore::write(const QString& key, const QString& secret)
{
    auto* job = new QKeychain::WritePasswordJob(m_service);
    // The job must outlive its finished signal, because runJob() reads its error afterwards. It is
    // released by deleteLater() below, also after a timeout.
    job->setAutoDelete(false);
    // Without a key store the job has to fail rather than keep the secret in plain text; the
    // failure is what leads SystemSecretStore to the encrypted file.
    job->setInsecureFallback(false);
    job->setKey(key);
    job->setTextData(secret);
    m_status = runJob(job, m_timeoutMs);
    job->deleteLater();
    return m_status == Status::Ok;
}

std::optional<QString> KeychainSecretStore::read(const QString& key)
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    m_status = runJob(job, m_timeoutMs);
    std::optional<QString> result;
    // An empty stored secret comes back as an empty text, which differs from no result.
    if (m_status == Status::Ok)
        result = job->textData();
    job->deleteLater();
    return result;
}

bool KeychainSecretStore::remove(const QString& key)
{
    auto* job = new QKeychain::DeletePasswordJob(m_service);
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    m_status = runJob(job, m_timeoutMs);
    job->deleteLater();
    // NotFound is a success here, since the secret is gone either way.
    return m_status != Status::Unavailable;
}

// ---------------------------------------------------------------------------------------------

SystemSecretStore::SystemSecretStore(const QString& fallbackFolder, const QString& service)
    : m_keychain(service), m_file(fallbackFolder)
{
}

bool SystemSecretStore::write(const QString& key, const QString& secret)
{
    if (!m_keychainDown) {
        if (m_keychain.write(key, secret)) {
            m_file.remove(key);  // no stale copy outside the key store
            return true;
        }
        m_keychainDown = m_keychain.lastStatus() == KeychainSecretStore::Status::Unavailable;
    }
    return m_file.write(key, secret);
}

std::optional<QString> SystemSecretStore::read(const QString& key)
{
    if (!m_keychainDown) {
        // A key store that works but lacks the entry leaves the flag unset, yet the file is still
        // asked: the secret may have been written there while no key store was running.
        if (auto s = m_keychain.read(key))
            return s;
        m_keychainDown = m_keychain.lastStatus() == KeychainSecretStore::Status::Unavailable;
    }
    return m_file.read(key);
}

bool SystemSecretStore::remove(const QString& key)
{
    bool ok = m_file.remove(key);
    if (!m_keychainDown) {
        // The key store call stands first in the expression so that it runs even when removal from
        // the file failed.
        ok = m_keychain.remove(key) && ok;
        m_keychainDown = m_keychain.lastStatus() == KeychainSecretStore::Status::Unavailable;
    }
    return ok;
}
