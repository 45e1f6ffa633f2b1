/*
 * Swaps the catalogues Qt translates through and keeps an index from source text to translation
 * context. setLanguage turns one code into a resource path for the program's own texts and,
 * through localeOf, into a QLocale for Qt's texts and the default locale. The index is separate
 * from that: loadContextMap fills it, and contextOf answers from it whatever language is set.
 */
#include "core/FennetTranslatorManage.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QXmlStreamReader>

FennetTranslatorManage *FennetTranslatorManage::instance()
{
    static FennetTranslatorManage *manager = new FennetTranslatorManage;
    return manager;
}

QLocale FennetTranslatorManage::localeOf(const QString &code)
{
    // Our codes are "de", "zh-cn", "zh-tw"; Qt names locales "de", "zh_CN", "zh_TW".
    const int dash = code.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return QLocale(code);
    return QLocale(code.left(dash) + QLatin1Char('_') + code.mid(dash + 1).toUpper());
}

void FennetTranslatorManage::setLanguage(const QString &language)
{
    const QString code = language.isEmpty() ? QStringLiteral("en") : language;
    if (!m_translator)
        m_translator = new QTranslator(this);
    // Reloading an installed translator is enough for Qt to re-label every form.
    if (m_translator->load(QStringLiteral(":/ts/%1.qm").arg(code)))
        QCoreApplication::installTranslator(m_translator);

    // Qt's own texts (file dialogs, standard buttons) and dates follow the same language.
    const QLocale locale = localeOf(code);
    QLocale::setDefault(locale);
    if (!m_qtTranslator)
        m_qtTranslator = new QTranslator(this);
    // Taken out first and put back only after a successful load, so a language Qt has no catalogue
    // for shows Qt's built-in English texts.
    QCoreApplication::removeTranslator(m_qtTranslator);
    if (m_qtTranslator->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
            QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(m_qtTranslator);
    m_language = code;
}

void FennetTranslatorManage::loadContextMap(const QString &path)
{
    // Cleared before the file is opened, so a file that cannot be read leaves an empty map, not
    // the previous one.
    m_contextMap.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;

    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            // A context's name comes before its messages in a .ts file, so the last name read
            // applies here. A source text found in two contexts keeps the later one, as insert
            // replaces the value.
            const QString source = xml.readElementText();
            if (!source.isEmpty() && !context.isEmpty())
                m_contextMap.insert(source, context);
        }
    }
    file.close();
}

QByteArray FennetTranslatorManage::contextOf(const QString &sourceText) const
{
    const auto it = m_contextMap.constFind(sourceText);
    return it == m_contextMap.constEnd() ? QByteArray() : it.value().toUtf8();
}

QString FennetTranslatorManage::language() const
{
    return m_language;
}
