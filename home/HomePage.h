#pragma once

#include <QPair>
#include <QVector>
#include <QWidget>
#include <memory>

class HomePageBtn_2;

namespace Ui {
class HomePage;
}

// The start page of the main window's stack: tool cards that ask for a tool page and "More
// Tools" cards that open pages of the product's web site. It only emits requests; the main
// window connects sButtonClicked to its own handler.
class HomePage : public QWidget
{
    Q_OBJECT
public:
    // The tool a card asks for.
    enum HomePageType {
        Converter = 1,
        Downloader = 2,
        Compressor = 3,
        VideoToGif = 4,
        Trimmer = 5,
        Merger = 6,
        ImageConverter = 7,
    };

    explicit HomePage(QWidget *parent = nullptr);
    ~HomePage() override;

    // The web site the "More Tools" cards open their pages on.
    static QString webSite();

signals:
    void sButtonClicked(
        HomePage::HomePageType nPageType, bool openFile = false, bool openAudioSetting = false);

protected:
    void changeEvent(QEvent *event) override;

private:
    void init();
    void initCards();
    void initConnections();
    void openWebCard(const QString &path, const QString &event);

    // The tiles filled at start, each with the English source of its title.
    QVector<QPair<HomePageBtn_2 *, const char *>> m_tileTitles;

    std::unique_ptr<Ui::HomePage> m_ui;
};
