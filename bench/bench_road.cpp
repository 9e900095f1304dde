// Record reading and the request road against their floors (Google Benchmark):
//   BM_PageFromJson      the floor: QJsonDocument::fromJson of a 1,000-article page alone
//   BM_PageToHomeList    the same raw bytes read as the road reads a page (JsonTape) into a HomeList
//   BM_BarePost          the floor: one QNetworkAccessManager POST on loopback, answer read
//   BM_InterfaceRequest  one POST through Interface::request (parameters, common keys, decoding)
// scripts/bench runs this with repetitions interleaved at random and prints the ratios.
// Logging is the app's own: nothing here changes the logging rules, so the road writes its
// request lines as the app does (the "yarrowlet.*" information lines are on by default),
// through the app's log output.
#include "core/ApiSessionClient.h"
#include "core/AppPaths.h"
#include "core/Interface.h"
#include "core/LogOutput.h"
#include "model/Home.h"
#include "ui/UiHooks.h"

#include "LoopbackServer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

namespace {

// A page of `count` articles shaped like the service's feed answers.
QByteArray articlePage(int count)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        QJsonArray platforms;
        for (int p = 1; p <= 4; ++p)
            platforms.append(QJsonObject{{"platform", p}, {"title", QStringLiteral("平台 %1").arg(p)}, {"show", 1}});
        list.append(QJsonObject{
            {"id", 100000 + i},
            {"title", QStringLiteral("第 %1 篇：今日要闻，一起来看看发生了什么").arg(i)},
            {"cover", QStringLiteral("https://img.example.com/covers/%1.jpg").arg(i)},
            {"createDatetime", "2026-12-14 20:00:00"},
            {"createTime", "1765742400"},
            {"discount", "1.0"},
            {"income", "0.30"},
            {"isHighPrice", i % 3 == 0 ? 2 : 1},
            {"memberId", "0"},
            {"readCount", QString::number(120 + i)},
            {"shareCount", QString::number(7 + i)},
            {"source", "雅洛日报"},
            {"status", "1"},
            {"tag", "热门"},
            {"threshold", "100"},
            {"type", "5"},
            {"url", QStringLiteral("https://news.example.com/a/%1.html").arg(i)},
            {"shareUrl", QStringLiteral("https://share.example.com/a/%1").arg(i)},
            {"shareConfig", platforms},
            {"description", "一段不长的摘要，讲这篇文章说了什么。"},
            {"quickShare", 1},
            {"showPrice", 1},
            {"weixin", QJsonObject{{"appId", "wxbench"}}},
            {"shareType", "3"},
        });
    }
    const QJsonObject page{{"code", 0},
                           {"message", ""},
                           {"data", QJsonObject{{"page", 1}, {"type", 5}, {"count", count}, {"list", list}}}};
    return QJsonDocument(page).toJson(QJsonDocument::Compact);
}

const QByteArray& page()
{
    static const QByteArray bytes = articlePage(1000);
    return bytes;
}

void BM_PageFromJson(benchmark::State& state)
{
    for (auto _ : state) {
        QJsonDocument document = QJsonDocument::fromJson(page());
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(BM_PageFromJson)->Unit(benchmark::kMillisecond);

void BM_PageToHomeList(benchmark::State& state)
{
    for (auto _ : state) {
        // As the road reads a page answer: the text read once, then the records from it.
        JsonTape tape;
        tape.read(page());
        HomeList list = makeRecord<HomeList>(JsonFields(tape, 0).fields(u"data"));
        if (list.list.size() != 1000)
            state.SkipWithError("the page did not read 1,000 articles");
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_PageToHomeList)->Unit(benchmark::kMillisecond);

LoopbackServer* server()
{
    static auto* instance = new LoopbackServer(QCoreApplication::instance());
    return instance;
}

void BM_BarePost(benchmark::State& state)
{
    QNetworkAccessManager manager;
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/api/bench/ping").arg(server()->port()));
    const QByteArray body = "page=1&type=5";
    for (auto _ : state) {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        QNetworkReply* reply = manager.post(request, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const QByteArray answer = reply->readAll();
        if (reply->error() != QNetworkReply::NoError || answer.isEmpty())
            state.SkipWithError("the bare POST failed");
        reply->deleteLater();
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(BM_BarePost)->Unit(benchmark::kMicrosecond);

void BM_InterfaceRequest(benchmark::State& state)
{
    ApiSessionClient::sharedClient()->setBaseUrl(
        QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server()->port())));
    QObject context;
    for (auto _ : state) {
        QEventLoop loop;
        bool ok = false;
        Interface::request(QStringLiteral("api/bench/ping"), Interface::Method::POST,
                           RequestParameters{{QStringLiteral("page"), 1}, {QStringLiteral("type"), 5}},
                           &context,
                           [&ok](const QJsonValue& answer, const Error& error) { ok = !error && answer.isObject(); },
                           [&loop] { loop.quit(); });
        loop.exec();
        if (!ok)
            state.SkipWithError("the request failed");
    }
}
BENCHMARK(BM_InterfaceRequest)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("YARROWLET_HOME", home.path().toUtf8());
    QGuiApplication app(argc, argv);
    LogOutput::install(); // as the app's main() does
    installUiHooks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
