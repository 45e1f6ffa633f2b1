#pragma once

#include <QByteArray>
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QString>

class QTranslator;

// Told of a change of the interface language.
class LanguageNotify
{
public:
    virtual ~LanguageNotify() = default;
    virtual void languageChanged() = 0;
};

// Switches the interface language at run time (catalogues ":/ts/<code>.qm") and tells widgets
// the translation context of an English text they were handed at run time, so they can translate
// it again after a switch.
class FennetTranslatorManage : public QObject
{
    Q_OBJECT

public:
    static FennetTranslatorManage *instance();

    // An empty code means English.
    void setLanguage(const QString &language);
    // Reads a translation source (.ts) and maps each source text to its context.
    void loadContextMap(const QString &path);
    // The context of an English source text as UTF-8, empty when unknown.
    QByteArray contextOf(const QString &sourceText) const;
    QString language() const;
    // The Qt locale of one of our language codes ("zh-cn" is zh_CN).
    static QLocale localeOf(const QString &code);

private:
    FennetTranslatorManage() = default;

    QMap<QString, QString> m_contextMap;
    QTranslator *m_translator = nullptr;
    QTranslator *m_qtTranslator = nullptr;
    QString m_language;
};
