#pragma once
// Where secrets (the FTP password) are kept: the desktop's key store, or, where none runs, a
// per-user encrypted file outside the data folder. Tests put their own store in.
#include <QString>

#include <optional>

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // False when the secret could not be stored.
    virtual bool write(const QString& key, const QString& secret) = 0;
    // The stored secret; nothing when none is stored or the store cannot be reached.
    virtual std::optional<QString> read(const QString& key) = 0;
    virtual bool remove(const QString& key) = 0;
};

// A per-user file of encrypted secrets with its key beside it, folder and files readable by
// the owner only.
class FileSecretStore : public SecretStore {
public:
    explicit FileSecretStore(const QString& folder = defaultFolder());
    bool write(const QString& key, const QString& secret) override;
    std::optional<QString> read(const QString& key) override;
    bool remove(const QString& key) override;

    QString folder() const { return m_folder; }
    QString secretsPath() const;
    QString keyPath() const;
    // The user's configuration folder + "/Tabulon/secrets".
    static QString defaultFolder();

private:
    bool loadKey(bool create, QByteArray* key);
    bool ensureFolder();
    QString m_folder;
};

// The desktop's key store through QtKeychain (Secret Service, KWallet, Windows credentials,
// macOS keychain).
class KeychainSecretStore : public SecretStore {
public:
    explicit KeychainSecretStore(const QString& service = QStringLiteral("Tabulon"), int timeoutMs = 10000);
    bool write(const QString& key, const QString& secret) override;
    std::optional<QString> read(const QString& key) override;
    bool remove(const QString& key) override;

    enum class Status { Ok, NotFound, Unavailable };
    Status lastStatus() const { return m_status; }

private:
    QString m_service;
    int m_timeoutMs;
    Status m_status = Status::Ok;
};

// The key store where one runs, else the file store.
class SystemSecretStore : public SecretStore {
public:
    explicit SystemSecretStore(const QString& fallbackFolder = FileSecretStore::defaultFolder(),
                               const QString& service = QStringLiteral("Tabulon"));
    bool write(const QString& key, const QString& secret) override;
    std::optional<QString> read(const QString& key) override;
    bool remove(const QString& key) override;
    // Whether the last operation had to use the file store.
    bool usedFallback() const { return m_keychainDown; }

private:
    KeychainSecretStore m_keychain;
    FileSecretStore m_file;
    bool m_keychainDown = false;
};
