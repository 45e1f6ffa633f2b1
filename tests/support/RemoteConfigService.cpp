/*
 * Lets a local server play the configuration service. The JSON is encrypted with AES-256 in CBC
 * mode, and the settings are pointed at the server only once it listens and has its reply, so a
 * failed listen leaves them untouched.
 */
#include "tests/support/RemoteConfigService.h"

#include "core/QAESEncryption.h"
#include "core/Settings.h"
#include "tests/support/LocalHttpServer.h"

namespace testsupport {

QByteArray remoteConfigAnswer(const QByteArray &configJson)
{
    const QByteArray key = "3c9a07e1b5d24e97a0e7c3b19d52f6a48e01b7c5d93a2f6e4b08c1d7a5e39f20";
    const QByteArray iv = "7b2e94c0a61f85d3";
    const QByteArray cipher = QAESEncryption::encryptBytes(
        QAESEncryption::Aes256, QAESEncryption::Cbc, configJson, key, iv, QAESEncryption::Pkcs7);
    // Base64 holds no quotes or backslashes, so the text needs no JSON escaping.
    return "{\"data\":\"" + cipher.toBase64() + "\"}";
}

void useRemoteConfigService(const QString &baseUrl)
{
    Settings *settings = Settings::instance();
    settings->setText(Setting::RemoteConfigBaseUrl, baseUrl);
    settings->setText(Setting::RemoteConfigKey, QString());
    settings->setText(Setting::RemoteConfigIv, QString());
}

bool serveConfigWithoutProducts(LocalHttpServer &service)
{
    if (!service.listen())
        return false;
    service.setDefaultReply(
        LocalHttpServer::answer(200, remoteConfigAnswer("{\"productUrl\":\"\"}")));
    useRemoteConfigService(service.baseUrl());
    return true;
}

} // namespace testsupport
