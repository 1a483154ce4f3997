#include "networkdialogs.h"
#include "networkmounts.h"
#include "testenv.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace tarnwick;

namespace {

// Answers only what the test makes it answer, through its signals.
class ScriptedMounter : public NetworkMounter
{
public:
    bool available(QString *why) const override
    {
        if (!reason.isEmpty() && why)
            *why = reason;
        return reason.isEmpty();
    }
    QList<NetworkMount> mounts() const override { return list; }
    void mount(const QString &address) override { mounting << address; }
    void cancelMount(const QString &address) override { cancelled << address; }
    void unmount(const QString &uri) override { unmounting << uri; }
    void provideCredentials(const QString &user, const QString &domain, const QString &password,
                            bool remember) override
    {
        given << QStringList{user, domain, password, remember ? "remember" : ""}.join('|');
    }
    void cancelCredentials() override { ++credentialsCancelled; }
    void answerQuestion(int choice) override { answers << choice; }

    QString reason; // not available when set
    QList<NetworkMount> list;
    QStringList mounting, cancelled, unmounting;
    QStringList given; // user|domain|password|remember
    int credentialsCancelled = 0;
    QList<int> answers;
};

template <class T> T *child(const QWidget &w, const char *name)
{
    return w.findChild<T *>(QLatin1String(name));
}

QLabel *status(const QWidget &w)
{
    return child<QLabel>(w, "status");
}

QPushButton *standardButton(const QWidget &w, QDialogButtonBox::StandardButton which)
{
    const auto *box = w.findChild<QDialogButtonBox *>();
    return box ? box->button(which) : nullptr;
}

// Types the address and presses Enter, as a user would.
void connectTo(MapNetworkDriveDialog &d, const QString &address)
{
    auto *edit = child<QLineEdit>(d, "address");
    edit->setText(address);
    QTest::keyClick(edit, Qt::Key_Return);
}

const QString Share = QStringLiteral("smb://host/share");

} // namespace

class TestNetworkDrives : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { test::quietPlatformNotes(); }

    // ---- Map Network Drive ----

    void addresses_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("mounted"); // empty: refused
        const auto row = [](const char *name, const QString &typed, const QString &mounted) {
            QTest::newRow(name) << typed << mounted;
        };
        row("empty", "", "");
        row("blanks", "   ", "");
        row("bare server name", "server", "");
        row("web page", "http://x", "");
        row("local file", "file:///home", "");
        row("no server", "smb://", "");
        row("no server, a path", "smb:///share", "");
        row("space in server", "smb://my host/share", "");
        row("port too large", "sftp://host:99999/", "");
        row("password in address", "sftp://me:secret@host/", "");
        row("fragment", "smb://host/a#b", "");
        row("control character", "smb://host/a\tb", "");
        row("share", Share, Share);
        row("user and port", "sftp://me@host:2222/home", "sftp://me@host:2222/home");
        row("blanks around", "  smb://host/share  ", Share);
        row("space in path", "smb://host/my share", "smb://host/my%20share");
        row("capitals", "SMB://Host/Share", "smb://host/Share");
        row("IPv6", "ftp://[::1]/pub", "ftp://[::1]/pub");
    }
    void addresses()
    {
        QFETCH(QString, typed);
        QFETCH(QString, mounted);
        ScriptedMounter m;
        MapNetworkDriveDialog d(m);
        d.show();
        connectTo(d, typed);
        QVERIFY(d.isVisible());
        QCOMPARE(child<QPushButton>(d, "connect")->isEnabled(), mounted.isEmpty());
        if (mounted.isEmpty()) {
            QVERIFY(m.mounting.isEmpty());
            QVERIFY(status(d)->isVisible() && !status(d)->text().isEmpty());
        } else {
            QCOMPARE(m.mounting, QStringList{mounted});
            QVERIFY(child<QProgressBar>(d, "busy")->isVisible());
            QVERIFY(child<QLineEdit>(d, "address")->isReadOnly());
            QTest::keyClick(child<QLineEdit>(d, "address"), Qt::Key_Return);
            QCOMPARE(m.mounting.size(), 1); // not twice
        }
    }

    void credentials_data()
    {
        QTest::addColumn<bool>("needsDomain");
        QTest::addColumn<QString>("defaultUser");
        QTest::addColumn<bool>("remember");
        QTest::addColumn<bool>("logIn");
        QTest::addColumn<QString>("given");
        QTest::newRow("user and password")
            << false << QString() << false << true << "anna||s3cret pass|";
        QTest::newRow("domain, remembered")
            << true << QString() << true << true << "anna|OFFICE|s3cret pass|remember";
        QTest::newRow("user given by the server")
            << false << "bob" << false << true << "bobanna||s3cret pass|";
        QTest::newRow("cancelled") << true << "bob" << true << false << QString();
    }
    void credentials()
    {
        QFETCH(bool, needsDomain);
        QFETCH(QString, defaultUser);
        QFETCH(bool, remember);
        QFETCH(bool, logIn);
        QFETCH(QString, given);
        ScriptedMounter m;
        MapNetworkDriveDialog d(m);
        d.show();
        connectTo(d, Share);
        emit m.credentialsNeeded("Password required for share on host", defaultUser, "WORKGROUP",
                                 needsDomain);
        auto *c = d.findChild<CredentialsDialog *>();
        QVERIFY(c && c->isVisible() && c->isModal());
        QCOMPARE(c->findChildren<QLabel *>().first()->text(),
                 "Password required for share on host");
        auto *password = child<QLineEdit>(*c, "password");
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(child<QLineEdit>(*c, "user")->text(), defaultUser);
        auto *domain = child<QLineEdit>(*c, "domain");
        QCOMPARE(domain != nullptr, needsDomain);
        if (domain) {
            QCOMPARE(domain->text(), "WORKGROUP");
            domain->setText("OFFICE");
        }
        QTest::keyClicks(child<QLineEdit>(*c, "user"), "anna");
        QTest::keyClicks(password, "s3cret pass");
        child<QCheckBox>(*c, "remember")->setChecked(remember);
        standardButton(*c, logIn ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();

        QCOMPARE(m.given, given.isEmpty() ? QStringList() : QStringList{given});
        QCOMPARE(m.credentialsCancelled, logIn ? 0 : 1);
        // The answer goes once, and the dialog waits for the outcome.
        QTRY_VERIFY(!d.findChild<CredentialsDialog *>());
        QVERIFY(d.isVisible() && !child<QPushButton>(d, "connect")->isEnabled());
    }

    // Asked again for the same connection after an answer: the server
    // turned it down, and the prompt says so; a new connection starts clean.
    void refusedTryIsNoted()
    {
        ScriptedMounter m;
        MapNetworkDriveDialog d(m);
        d.show();
        const auto ask = [&] {
            emit m.credentialsNeeded("Password required", "anna", "", false);
            return d.findChild<CredentialsDialog *>();
        };
        connectTo(d, Share);
        CredentialsDialog *first = ask();
        QVERIFY(first && !child<QLabel>(*first, "refused"));
        child<QLineEdit>(*first, "password")->setText("wrong");
        standardButton(*first, QDialogButtonBox::Ok)->click();
        QTRY_VERIFY(!d.findChild<CredentialsDialog *>());
        CredentialsDialog *again = ask();
        QVERIFY(again && child<QLabel>(*again, "refused"));
        QCOMPARE(child<QLabel>(*again, "refused")->textFormat(), Qt::PlainText);
        standardButton(*again, QDialogButtonBox::Cancel)->click();
        emit m.mountFailed(Share, "Permission denied");
        QTRY_VERIFY(!d.findChild<CredentialsDialog *>());

        connectTo(d, Share);
        CredentialsDialog *fresh = ask();
        QVERIFY(fresh && !child<QLabel>(*fresh, "refused"));
    }

    // A question the connection puts (a certificate nobody vouches for)
    // is asked in plain text with the connection's own choices; the one
    // taken, or -1 for Cancel, goes back. Closing the dialog gives it up.
    void questionIsAnswered_data()
    {
        QTest::addColumn<int>("button"); // 0, 1: a choice; -1: Cancel; -2: close the dialog
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("cancelled");
        QTest::newRow("first choice") << 0 << QList<int>{0} << 0;
        QTest::newRow("second choice") << 1 << QList<int>{1} << 0;
        QTest::newRow("cancel") << -1 << QList<int>{-1} << 0;
        QTest::newRow("dialog closed") << -2 << QList<int>{} << 1;
    }
    void questionIsAnswered()
    {
        QFETCH(int, button);
        QFETCH(QList<int>, answers);
        QFETCH(int, cancelled);
        ScriptedMounter m;
        MapNetworkDriveDialog d(m);
        d.show();
        emit m.questionAsked("Not ours", {"Yes"}); // nothing being connected
        QVERIFY(!d.findChild<QMessageBox *>());
        connectTo(d, Share);
        const QString message = "The certificate of <b>host</b> is not trusted.";
        emit m.questionAsked(message, {"Log In Anyway", "Cancel & Log Out"});
        auto *box = d.findChild<QMessageBox *>();
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->text(), message);
        QStringList shown;
        for (QAbstractButton *b : box->buttons())
            shown << b->text();
        QVERIFY2(shown.contains("Log In Anyway") && shown.contains("Cancel && Log Out"),
                 qPrintable(shown.join('|')));
        if (button == -2)
            standardButton(d, QDialogButtonBox::Cancel)->click();
        else if (button == -1)
            box->button(QMessageBox::Cancel)->click();
        else
            box->buttons()
                .at(shown.indexOf(button ? "Cancel && Log Out" : "Log In Anyway"))
                ->click();
        QTRY_VERIFY(!d.findChild<QMessageBox *>());
        QCOMPARE(m.answers, answers);
        QCOMPARE(m.credentialsCancelled, cancelled);
    }

    void outcome_data()
    {
        QTest::addColumn<QString>("path");  // where it was mounted
        QTest::addColumn<QString>("error"); // or why it was not
        QTest::addColumn<bool>("closed");   // or the user gave up
        QTest::newRow("mounted") << "/run/user/1000/gvfs/smb-share:server=host,share=share"
                                 << QString() << false;
        QTest::newRow("mounted, no local folder") << QString() << QString() << false;
        QTest::newRow("failed") << QString() << "Connection refused" << false;
        QTest::newRow("closed while connecting") << QString() << QString() << true;
    }
    void outcome()
    {
        QFETCH(QString, path);
        QFETCH(QString, error);
        QFETCH(bool, closed);
        ScriptedMounter m;
        MapNetworkDriveDialog d(m);
        d.show();
        connectTo(d, "  " + Share);
        emit m.credentialsNeeded("Password required", "", "", false);
        QVERIFY(d.findChild<CredentialsDialog *>());
        // Results for what another part of the program mounts are not ours.
        emit m.mountFailed("smb://other/share", "Not this one");
        emit m.mounted("smb://other/share", "/elsewhere");
        QVERIFY(d.isVisible() && !status(d)->text().contains("Not this one"));

        if (closed)
            standardButton(d, QDialogButtonBox::Cancel)->click();
        else if (error.isEmpty())
            emit m.mounted(Share, path);
        else
            emit m.mountFailed(Share, error);
        // The question goes; answered "no" only when the user gave up.
        QTRY_VERIFY(!d.findChild<CredentialsDialog *>());
        QVERIFY(m.given.isEmpty());
        QCOMPARE(m.credentialsCancelled, int(closed));
        QCOMPARE(m.cancelled, closed ? QStringList{Share} : QStringList());
        if (closed) {
            // Nothing more comes of the connection given up.
            emit m.credentialsNeeded("Password required", "", "", false);
            emit m.mounted(Share, "/somewhere");
            QVERIFY(!d.findChild<CredentialsDialog *>());
            QVERIFY(d.result() == QDialog::Rejected && d.mountedPath().isEmpty());
        } else if (error.isEmpty()) {
            QVERIFY(d.result() == QDialog::Accepted && !d.isVisible());
            QCOMPARE(d.mountedPath(), path);
            QCOMPARE(d.mountedUri(), Share);
        } else {
            // The user can put the address right and try again.
            QVERIFY(d.isVisible());
            QCOMPARE(status(d)->text(), error);
            QVERIFY(!child<QLineEdit>(d, "address")->isReadOnly());
            connectTo(d, "smb://host/other");
            QCOMPARE(m.mounting, (QStringList{Share, "smb://host/other"}));
        }
    }

    // A message of any length gets the room it needs below the examples:
    // no control is drawn over another, and the text is never cut.
    void messagesNeverOverlapTheForm_data()
    {
        QTest::addColumn<QString>("error");
        QTest::newRow("short") << "Connection refused";
        QTest::newRow("long") << QString("The server host refused the connection because the "
                                         "share does not exist, the password is wrong or the "
                                         "service is not running; ask its owner. ")
                                     .repeated(3);
        QTest::newRow("several lines") << "First line\nSecond line\nThird line\nFourth line";
        QTest::newRow("long address") << "Could not reach smb://a-rather-long-server-name."
                                         "example.org/with/a/deep/share/path: no route to host";
    }
    void messagesNeverOverlapTheForm()
    {
        QFETCH(QString, error);
        ScriptedMounter m;
        MapNetworkDriveDialog d(m);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        connectTo(d, Share);
        emit m.mountFailed(Share, error);
        QCOMPARE(status(d)->text(), error);
        QTRY_VERIFY(!child<QProgressBar>(d, "busy")->isVisible());
        QCoreApplication::sendPostedEvents();

        QList<QWidget *> shown;
        for (QWidget *w : d.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w->isVisible())
                shown << w;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            QVERIFY2(d.rect().contains(shown[i]->geometry()), qPrintable(shown[i]->objectName()));
            for (qsizetype j = i + 1; j < shown.size(); ++j)
                QVERIFY2(!shown[i]->geometry().intersects(shown[j]->geometry()),
                         qPrintable(shown[i]->objectName() + " / " + shown[j]->objectName()));
        }
        QLabel *label = status(d);
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        QVERIFY(label->width() <= d.width());
    }

    void unavailable_data()
    {
        QTest::addColumn<bool>("map");
        QTest::newRow("map") << true;
        QTest::newRow("disconnect") << false;
    }
    void unavailable()
    {
        QFETCH(bool, map);
        ScriptedMounter m;
        m.reason = "Network drives need a desktop session.";
        m.list = {{"share on host", Share, ""}};
        const std::unique_ptr<QDialog> d(map ? static_cast<QDialog *>(new MapNetworkDriveDialog(m))
                                             : new DisconnectNetworkDriveDialog(m));
        d->show();
        QCOMPARE(status(*d)->text(), m.reason);
        QVERIFY(!child<QLineEdit>(*d, "address") && !d->findChild<QListWidget *>());
        QCOMPARE(d->findChild<QDialogButtonBox *>()->buttons().size(), 1);
        standardButton(*d, QDialogButtonBox::Close)->click();
        QVERIFY(!d->isVisible());
        QVERIFY(m.mounting.isEmpty() && m.unmounting.isEmpty());
    }

    // ---- Disconnect Network Drive ----

    void disconnecting()
    {
        ScriptedMounter m;
        {
            DisconnectNetworkDriveDialog none(m);
            none.show();
            QVERIFY(child<QLabel>(none, "empty")->isVisible());
            QVERIFY(!child<QPushButton>(none, "disconnect")->isEnabled());
        }
        const QString box = "sftp://me:secret@box/";
        m.list = {{"share on host", Share, "/run/user/1000/gvfs/smb-share:server=host,share=share"},
                  {"me on box", box, ""}};
        DisconnectNetworkDriveDialog d(m);
        d.show();
        auto *list = d.findChild<QListWidget *>();
        auto *button = child<QPushButton>(d, "disconnect");
        QCOMPARE(list->count(), 2);
        QVERIFY(list->item(0)->text().contains("share on host") &&
                list->item(0)->text().contains(Share));
        QVERIFY(!list->item(1)->text().contains("secret"));
        QVERIFY(!child<QLabel>(d, "empty")->isVisible() && !button->isEnabled());

        list->setCurrentRow(1);
        button->click();
        QCOMPARE(m.unmounting, QStringList{box});
        QVERIFY(!button->isEnabled()); // not twice
        emit m.unmountFailed(Share, "not asked for here");
        QVERIFY(!status(d)->text().contains("not asked for here"));
        emit m.unmountFailed(box, "File system is busy");
        QVERIFY(status(d)->text().contains("File system is busy"));
        QVERIFY(!status(d)->text().contains("secret"));
        QCOMPARE(list->count(), 2);
        QVERIFY(button->isEnabled() && d.isVisible());

        button->click();
        emit m.unmounted(box);
        QCOMPARE(list->count(), 1);
        list->setCurrentRow(0);
        button->click();
        emit m.unmounted(Share);
        QCOMPARE(m.unmounting, (QStringList{box, box, Share}));
        QVERIFY(!list->isVisible() && child<QLabel>(d, "empty")->isVisible());
        QVERIFY(!button->isEnabled());
    }

    // ---- the desktop's mounter ----

    void systemMounterRefuses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("withoutSession"); // also a good address then
        QTest::newRow("not an address") << "not an address" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no session") << Share << true;
    }
    void systemMounterRefuses()
    {
        QFETCH(QString, address);
        QFETCH(bool, withoutSession);
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        // The test's runtime folder holds no bus.
        if (withoutSession)
            qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        const auto restore = qScopeGuard([&] {
            if (withoutSession && !bus.isNull())
                qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        });

        QElapsedTimer clock;
        clock.start();
        const auto m = makeSystemMounter();
        QString why;
        QVERIFY(m->available(&why) || !why.isEmpty());
        QVERIFY(clock.elapsed() < 3000); // either way, at once
        QSignalSpy failed(m.get(), &NetworkMounter::mountFailed);
        m->mount(address);
        QCOMPARE(failed.size(), 0); // never from inside the call
        QVERIFY(failed.wait(5000));
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(failed[0][0].toString(), address);
        const QString error = failed[0][1].toString();
        QVERIFY(!error.isEmpty() && !error.contains("G_IO"));
        if (withoutSession) {
            QCOMPARE(error, why);
            QVERIFY(m->mounts().isEmpty());
            QSignalSpy unmountFailed(m.get(), &NetworkMounter::unmountFailed);
            m->unmount(Share);
            QVERIFY(unmountFailed.wait(5000));
        }
    }
};

TARNWICK_TEST_MAIN(TestNetworkDrives)
#include "test_networkdrives.moc"
