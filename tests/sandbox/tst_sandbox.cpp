/*
 * Checks the sandbox's member API end to end: form decoding, the start configuration, ads, push
 * polling, channel types, login, registration, password recovery and password change. Qt Test
 * calls init() before and cleanup() after every test function and every data row, so each one sees
 * a newly started sandbox with only its seeded members. Most tests feed the answer of one call
 * into the next, for example a token from login() into getMemberInfo, so the order of calls inside
 * a test is what gets checked.
 */
#include "SandboxTestCase.h"

class SandboxTest : public SandboxTestCase
{
    Q_OBJECT

private slots:
    // Because this runs per data row, a member registered in one row never exists in the next.
    void init() { startSandbox(); }
    void cleanup() { stopSandbox(); }

    void formDecoding_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        // Pairs are flattened so one QStringList comparison checks keys, values and their order at
        // once.
        QTest::addColumn<QStringList>("expected"); // key, value, key, value ...
        QTest::newRow("plus is a blank, %2B is a plus")
            << QByteArray("a=1+2&b=%2B1") << QStringList{"a", "1 2", "b", "+1"};
        QTest::newRow("utf-8 and order kept")
            << QByteArray("z=%E4%BD%A0&a=x") << QStringList{"z", "你", "a", "x"};
        // "k" with no "=" decodes to key "k" with an empty value.
        QTest::newRow("key without value is empty")
            << QByteArray("k&v=") << QStringList{"k", "", "v", ""};
        QTest::newRow("only the first = splits") << QByteArray("u=a=b") << QStringList{"u", "a=b"};
    }
    void formDecoding()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QStringList, expected);
        QStringList flat;
        // Decoding is called directly, without HTTP. Each value must be a non-null QString even
        // when empty, as in the "k&v=" row.
        for (const auto& [key, value] : SandboxForm::decode(encoded)) {
            QVERIFY(!value.isNull());
            flat << key << value;
        }
        QCOMPARE(flat, expected);
    }

    void startAnswer_data()
    {
        QTest::addColumn<bool>("newer");
        QTest::addColumn<bool>("forced");
        QTest::addColumn<int>("versionInt");
        // versionInt is the expected answer for a request sent with version 20103: unchanged when
        // neither flag is set, and 20104 when either newerVersion or forcedUpdate is set.
        QTest::newRow("current") << false << false << 20103;
        QTest::newRow("newer") << true << false << 20104;
        QTest::newRow("forced") << false << true << 20104;
    }
    void startAnswer()
    {
        QFETCH(bool, newer);
        QFETCH(bool, forced);
        QFETCH(int, versionInt);
        // The options are changed on the running server before the request, and the answer
        // reflects them.
        m_server->options().newerVersion = newer;
        m_server->options().forcedUpdate = forced;
        const Answer answer = post(QStringLiteral("api/app/start"),
                                   {{"version", "20103"}, {"platform", "1"}, {"isFirst", "0"}});
        QCOMPARE(answer.status, 200);
        QVERIFY(answer.contentType.startsWith("application/json"));
        QCOMPARE(answer.code(), 0);
        // The app caches the start answer as a property list, which cannot hold a null.
        QVERIFY(!containsNull(answer.json()));
        const QJsonObject config = answer.data();
        const QString base = m_server->baseText();
        QCOMPARE(config.value("apiUrl").toString(), base);
        // toBool(true) makes a missing field fail the comparison instead of passing as false.
        QCOMPARE(config.value("startsReload").toBool(true), false);
        QCOMPARE(config.value("tabMenu").toArray().size(), 4);
        for (const QJsonValue& tab : config.value("tabMenu").toArray()) {
            QCOMPARE(tab.toObject().value("show").toInt(), 1);
            QVERIFY(!tab.toObject().value("name").toString().isEmpty());
        }
        const QJsonObject h5 = config.value("h5Url").toObject();
        // Each listed page must sit under the sandbox's own /h5/ path; the failing key is printed
        // with the failure.
        for (const char* key : {"regProtocol", "about", "newMemberSchool", "message"})
            QVERIFY2(h5.value(key).toString().startsWith(base + "/h5/"), key);
        // The app drops the last two characters of "about" and appends its version.
        QVERIFY(h5.value("about").toString().endsWith("?ver=%s"));
        QVERIFY(config.value("missionUrl").toString().startsWith(base));
        QVERIFY(config.value("inviteUrl").toString().startsWith(base));
        QCOMPARE(config.value("inviteShareUrl").toArray().size(), 5);
        // Every ad slot is open, so the desktop's ad stand-in has something to show.
        for (const QJsonValue& slot : {config.value("adOpenScreen"), config.value("ad")["memberInfo"],
                                       config.value("ad")["memberIncome"]}) {
            QVERIFY(slot["isOpen"].toBool());
            QVERIFY(!slot["adPositionId"].toString().isEmpty());
        }
        QVERIFY(!config.value("token").toString().isEmpty());
        const QJsonObject version = config.value("version").toObject();
        QCOMPARE(version.value("versionInt").toInt(), versionInt);
        QCOMPARE(version.value("isForce").toBool(), forced);
        // The expected sizes and counts here pin the shape of the start answer the app is checked
        // against.
        QCOMPARE(config.value("shareLimit").toObject().value("times").toInt(), 5);
        QVERIFY(config.value("signin").toArray().size() > 0);
    }

    // One creative per slot of the configuration: a picture of the slot's shape and a landing page.
    void adCreativePerSlot()
    {
        const QJsonObject config = post(QStringLiteral("api/app/start")).data();
        // The pixel size each slot's picture must decode to.
        const QList<std::pair<QJsonValue, QSize>> shapes{{config.value("adOpenScreen"), QSize(750, 1134)},
                                                        {config.value("ad")["memberInfo"], QSize(750, 100)},
                                                        {config.value("ad")["memberIncome"], QSize(750, 100)}};
        for (const auto& [slot, size] : shapes) {
            const Answer answer = get(QStringLiteral("sandbox/ads"), {{"slot", slot["adPositionId"].toString()}});
            QCOMPARE(answer.code(), 0);
            const QUrl image(answer.data().value("image").toString());
            QCOMPARE(image.host(), QStringLiteral("127.0.0.1"));
            // The image is fetched through get() by its path alone, so it has to be served by this
            // same sandbox, as the host check above requires.
            QCOMPARE(QImage::fromData(get(image.path().mid(1)).body, "PNG").size(), size);
            QCOMPARE(get(QUrl(answer.data().value("link").toString()).path().mid(1)).status, 200);
        }
        // An unknown slot and a request with no slot are both refused with code 1.
        QCOMPARE(get(QStringLiteral("sandbox/ads"), {{"slot", "elsewhere"}}).code(), 1);
        QCOMPARE(get(QStringLiteral("sandbox/ads")).code(), 1);
    }

    // Remote notifications wait beside the custom messages and are collected once.
    void remotePushesArePolled()
    {
        // The kind travels in the path's query, which url() appends unchanged. Remote pushes are
        // queued as notifications and "notice" as messages.
        QCOMPARE(post(QStringLiteral("sandbox/push?kind=remote")).code(), 0);
        QCOMPARE(post(QStringLiteral("sandbox/push?kind=remote&alert=%E6%96%B0")).code(), 0);
        QCOMPARE(post(QStringLiteral("sandbox/push?kind=notice")).code(), 0);
        const QJsonObject first = get(QStringLiteral("sandbox/push/poll")).data();
        QCOMPARE(first.value("messages").toArray().size(), 1);
        const QJsonArray remote = first.value("notifications").toArray();
        QCOMPARE(remote.size(), 2);
        QVERIFY(!remote.at(0)["aps"]["alert"].toString().isEmpty());
        QCOMPARE(remote.at(1)["aps"]["alert"].toString(), QStringLiteral("新"));
        // A second poll finds both queues empty, so each poll drains what it returns.
        const QJsonObject second = get(QStringLiteral("sandbox/push/poll")).data();
        QVERIFY(second.value("messages").toArray().isEmpty());
        QVERIFY(second.value("notifications").toArray().isEmpty());
    }

    void startReloadsThenSettles()
    {
        // With 2, the first two start answers set startsReload and the third does not, as the list
        // {true, true, false} shows.
        m_server->options().startReloads = 2;
        QList<bool> reloads;
        for (int i = 0; i < 3; ++i)
            reloads << post(QStringLiteral("api/app/start")).data().value("startsReload").toBool();
        QCOMPARE(reloads, (QList<bool>{true, true, false}));
    }

    void contentTypes()
    {
        const Answer answer = post(QStringLiteral("api/app/getContentType"),
                                   {{"dtu", "100"}, {"version", "20103"}});
        QCOMPARE(answer.code(), 0);
        // Here "data" is an array, so it is read through json(); data() would turn it into an
        // empty object.
        const QJsonArray channels = answer.json().value("data").toArray();
        QCOMPARE(channels.size(), 12);
        QSet<int> ids;
        for (const QJsonValue& channel : channels) {
            const QJsonObject object = channel.toObject();
            QVERIFY(object.value("id").isDouble());
            QVERIFY(!object.value("type").toString().isEmpty());
            ids.insert(object.value("id").toInt());
        }
        // A set the same size as the array proves all 12 channel ids differ.
        QCOMPARE(ids.size(), 12);
    }

    void loginAnswers_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("right") << "13800000000" << "123456" << 0 << "登录成功";
        QTest::newRow("wrong password") << "13800000000" << "1234567" << 1 << "手机号或密码错误";
        QTest::newRow("unknown number") << "13911112222" << "123456" << 1 << "手机号或密码错误";
        // Each empty-field row gets its own message instead of the shared wrong-credentials
        // message.
        QTest::newRow("no number") << "" << "123456" << 1 << "请输入手机号";
        QTest::newRow("no password") << "13800000000" << "" << 1 << "请输入密码";
    }
    void loginAnswers()
    {
        QFETCH(QString, phone);
        QFETCH(QString, password);
        QFETCH(int, code);
        QFETCH(QString, message);
        const Answer answer = post(QStringLiteral("api/member/login"),
                                   {{"telephone", phone}, {"password", password}});
        QCOMPARE(answer.code(), code);
        QCOMPARE(answer.message(), message);
        const QJsonObject member = answer.data().value("member").toObject();
        // A member object comes only with code 0, and every refusal carries none.
        QCOMPARE(member.isEmpty(), code != 0);
        if (code != 0)
            return;
        QVERIFY(!containsNull(answer.json()));
        QCOMPARE(member.value("memberId").toString(), QStringLiteral("100001"));
        QCOMPARE(member.value("telephone").toString(), phone);
        // The stored password must never be echoed in the member object.
        QVERIFY(!member.contains("password"));
        QVERIFY(member.value("appMyMenu").toArray().size() > 0);
        // The token opens a session: the member answer comes back with it.
        const QString token = member.value("token").toString();
        QVERIFY(token.size() >= 32);
        const Answer info = post(QStringLiteral("api/member/getMemberInfo"), {{"token", token}});
        QCOMPARE(info.code(), 0);
        QCOMPARE(info.data().value("memberId").toString(), QStringLiteral("100001"));
    }

    void unknownTokenIsLoginExpired()
    {
        const Answer answer =
            post(QStringLiteral("api/member/getMemberInfo"), {{"token", "not-a-session"}});
        // -126 is the code every token without a session gets, here and in the later tests.
        QCOMPARE(answer.code(), -126);
        QVERIFY(!answer.message().isEmpty());
    }

    void registerFlow()
    {
        const QString phone = QStringLiteral("13912345678");
        // A wrong captcha is refused and used up: the next try needs a new image.
        get(QStringLiteral("api/captcha/getCaptcha.json"), {{"telephone", phone}});
        const QString shown = m_server->members()->captchaText(phone);
        QCOMPARE(shown.size(), 4);
        Answer sms = get(QStringLiteral("api/member/getVerifyCode"),
                         {{"telephone", phone}, {"type", "0"}, {"captcha", "x" + shown}});
        QCOMPARE(sms.code(), 1);
        QCOMPARE(sms.message(), QStringLiteral("图形验证码错误，请重新输入"));
        // The correct text is now refused too, because the failed attempt used up the captcha.
        sms = get(QStringLiteral("api/member/getVerifyCode"),
                  {{"telephone", phone}, {"type", "0"}, {"captcha", shown}});
        QCOMPARE(sms.code(), 1);

        // requestSms() fetches a new image first, so this request succeeds.
        const QString code = requestSms(phone, 0);
        QCOMPARE(code.size(), 6);
        // The sandbox writes each issued code to its log in this exact format.
        QVERIFY(m_server->log()->lines().contains(QStringLiteral("短信验证码 %1: %2").arg(phone, code)));

        // The password carries a "+", which arrives percent-encoded.
        const QString password = QStringLiteral("abc+123");
        Params params{{"telephone", phone}, {"password", password}, {"token", "guest"},
                      {"verifyCode", code == "000000" ? "111111" : "000000"}};
        Answer answer = post(QStringLiteral("api/member/registerMember"), params);
        QCOMPARE(answer.code(), 1);
        QCOMPARE(answer.message(), QStringLiteral("短信验证码错误"));

        // Index 3 is the verifyCode pair, so reordering the list above would break this line.
        params[3].second = code;
        params.append(qMakePair(QStringLiteral("teacher"), QStringLiteral("100001")));
        answer = post(QStringLiteral("api/member/registerMember"), params);
        QCOMPARE(answer.code(), 0);
        QVERIFY(!containsNull(answer.json()));
        const QJsonObject member = answer.data().value("member").toObject();
        QCOMPARE(member.value("telephone").toString(), phone);
        QCOMPARE(member.value("teacherId").toString(), QStringLiteral("100001"));
        QVERIFY(!member.value("token").toString().isEmpty());
        // The seeded member 100001 named as teacher reports pupilNum 2 after this sign-up.
        QCOMPARE(m_server->members()->byId("100001")->pupilNum, 2);

        // The number is taken now, both for sign-up and for a new SMS code.
        answer = post(QStringLiteral("api/member/registerMember"), params);
        QCOMPARE(answer.message(), QStringLiteral("该手机号已注册"));
        // A type 0 SMS is refused for a registered number, so requestSms() returns empty.
        QVERIFY(requestSms(phone, 0).isEmpty());
        QVERIFY(!login(phone, password).isEmpty());
        // The password with a blank in place of the plus fails, which proves the %2B arrived as
        // "+".
        QVERIFY(login(phone, QStringLiteral("abc 123")).isEmpty());
    }

    void registerRefusals_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("teacher");
        QTest::addColumn<QString>("message");
        QTest::newRow("short password") << "13700000001" << "12345" << "" << "密码长度至少6位";
        // Ten digits, one short of the numbers accepted elsewhere.
        QTest::newRow("bad number") << "1370000000" << "123456" << "" << "请输入正确的手机号";
        QTest::newRow("unknown teacher") << "13700000001" << "123456" << "999" << "邀请码不存在";
    }
    void registerRefusals()
    {
        QFETCH(QString, phone);
        QFETCH(QString, password);
        QFETCH(QString, teacher);
        QFETCH(QString, message);
        // The SMS always goes to 13700000001, so in the "bad number" row the code belongs to a
        // different number than the one submitted.
        const QString code = requestSms(QStringLiteral("13700000001"), 0);
        QVERIFY(!code.isEmpty());
        Params params{{"telephone", phone}, {"password", password}, {"verifyCode", code}};
        if (!teacher.isEmpty())
            params.append(qMakePair(QStringLiteral("teacher"), teacher));
        const Answer answer = post(QStringLiteral("api/member/registerMember"), params);
        QCOMPARE(answer.code(), 1);
        QCOMPARE(answer.message(), message);
        // The member count stays at 2, so a refused sign-up adds no member.
        QCOMPARE(m_server->members()->all().size(), 2);
    }

    void passwordRecovery()
    {
        const QString phone = QStringLiteral("13800000000");
        const QString oldToken = login(phone, QStringLiteral("123456"));
        QVERIFY(!oldToken.isEmpty());
        // A type 1 code is refused for a number with no member.
        QVERIFY(requestSms(QStringLiteral("13711110000"), 1).isEmpty()); // not a member
        const QString code = requestSms(phone, 1);
        QVERIFY(!code.isEmpty());

        Answer answer = post(QStringLiteral("api/member/checkVerifyCode"),
                             {{"telephone", phone}, {"type", "1"}, {"verifyCode", "x"}});
        QCOMPARE(answer.message(), QStringLiteral("短信验证码错误"));
        // A successful check does not use up the code: the findPassword call just after still
        // succeeds with it.
        answer = post(QStringLiteral("api/member/checkVerifyCode"),
                      {{"telephone", phone}, {"type", "1"}, {"verifyCode", code}});
        QCOMPARE(answer.code(), 0);
        answer = post(QStringLiteral("api/member/findPassword"),
                      {{"telephone", phone}, {"verifyCode", code}, {"password", "newpass1"}});
        QCOMPARE(answer.code(), 0);
        // The code is used up, the old password and the old sessions are gone.
        answer = post(QStringLiteral("api/member/findPassword"),
                      {{"telephone", phone}, {"verifyCode", code}, {"password", "other99"}});
        QCOMPARE(answer.code(), 1);
        QVERIFY(login(phone, QStringLiteral("123456")).isEmpty());
        // Resetting the password also ends the session opened before the reset.
        QCOMPARE(post(QStringLiteral("api/member/getMemberInfo"), {{"token", oldToken}}).code(), -126);
        QVERIFY(!login(phone, QStringLiteral("newpass1")).isEmpty());
    }

    void passwordChange()
    {
        const QString token = login(QStringLiteral("13800000000"), QStringLiteral("123456"));
        // A wrong old password with a valid token gets code 1 and its own message.
        Answer answer = post(QStringLiteral("api/member/modifyPassword"),
                             {{"oldPassword", "654321"}, {"newPassword", "abcdef"}, {"token", token}});
        QCOMPARE(answer.code(), 1);
        QCOMPARE(answer.message(), QStringLiteral("原密码错误"));
        // A stale token gets -126 even though the old password is right.
        answer = post(QStringLiteral("api/member/modifyPassword"),
                      {{"oldPassword", "123456"}, {"newPassword", "abcdef"}, {"token", "stale"}});
        QCOMPARE(answer.code(), -126);
        answer = post(QStringLiteral("api/member/modifyPassword"),
                      {{"oldPassword", "123456"}, {"newPassword", "abcdef"}, {"token", token}});
        QCOMPARE(answer.code(), 0);
        QCOMPARE(answer.message(), QStringLiteral("修改成功"));
        // The token used for the change no longer opens a session afterwards.
        QCOMPARE(post(QStringLiteral("api/member/getMemberInfo"), {{"token", token}}).code(), -126);
        QVERIFY(!login(QStringLiteral("13800000000"), QStringLiteral("abcdef")).isEmpty());
    }

};

QTEST_GUILESS_MAIN(SandboxTest)
#include "tst_sandbox.moc"
