#pragma once

#include "share/WebCommandController.h"
#include "model/Home.h"

#include <QImage>
#include <QtQml/qqmlregistration.h>

// The article page: one feed article as the service's web page, with an earn button in a white
// bar at the bottom (the in-app share panel, or the system share sheet for share types 2 and 4)
// and a share item on the navigation bar (always the system share sheet). The page's command
// URLs run as on every service page (WebCommandController); a link to another page opens it on
// a page of its own titled "推荐文章".
//
// Opened by a feed row (with the article and the cover it loaded), by the page command that opens
// an article by id (the article only), and by a push card (presented with its close item).
class ItemDetailViewController : public WebCommandController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
    Q_PROPERTY(QString earnTitle READ earnTitle CONSTANT FINAL)
    Q_PROPERTY(double bottomBarHeight READ bottomBarHeight CONSTANT FINAL)
public:
    // The white bottom bar under the page (points).
    static constexpr double bottomBarPoints = 60;

    explicit ItemDetailViewController(const Home& home = Home(), const QImage& image = QImage(),
                                      QObject* parent = nullptr);
    // An article known only by its id and address (a push card, a link).
    static ItemDetailViewController* forArticle(const QString& id, const QString& url);

    QUrl viewUrl() const override;

    const Home& home() const { return m_home; }
    void setHome(const Home& home);
    QImage image() const { return m_image; }
    void setImage(const QImage& image) { m_image = image; }
    // The share code of the last completed system-sheet share (0 at first).
    int type() const { return m_type; }

    // "  " and the configured "content" button text.
    QString earnTitle() const;
    double bottomBarHeight() const { return bottomBarPoints; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void webViewDidFinishLoad(const QString& documentTitle) override;
    // Back leaves the article (it does not walk the page history).
    void pop() override;
    // The bar's share item.
    void rightItemTapped() override;
    QString linkPagePrefix() const override;

    Q_INVOKABLE void makeMoney();
    void showMenu();
    // The pre-report of a panel choice.
    void reportAppId(int code);
    // The system share sheet for the article.
    Q_INVOKABLE void shareAction();
    // What the chosen code does after the pre-report (the panel's callback).
    void sharePanelCode(int code, ShareObject object);

    // Goes back in the page when it can; otherwise nothing (this page has no refresh header).
    using WebCommandController::reload;
    void reload(const QVariant& sender);

private:
    Home m_home;
    QImage m_image;
    int m_type = 0;
    bool m_coverRequested = false;
};
