#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

namespace testsupport {

// A translator that knows only the pairs it is given, keyed by context and source text.
// Installing or removing it sends every widget the language-change event, as switching the
// interface language does.
class FakeTranslator : public QTranslator
{
public:
    void add(const char *context, const char *source, const QString &translation)
    {
        m_texts.insert(key(context, source), translation);
    }
    bool isEmpty() const override { return false; }
    QString translate(
        const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        return m_texts.value(key(context, source));
    }

private:
    static QString key(const char *context, const char *source)
    {
        return QString::fromUtf8(context) + QLatin1Char('\x1f') + QString::fromUtf8(source);
    }
    QHash<QString, QString> m_texts;
};

} // namespace testsupport
