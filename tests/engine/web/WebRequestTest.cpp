/*
 * Sends real requests to a local test server, to files and to an Nginx with its own certificate,
 * and checks bodies, errors and what is left on disk. Requests finish while the world steps, so
 * Finished steps until one is done. Downloads to a file grow under a ".tmp" name, and the tests
 * hold that a failure leaves neither that nor a changed target. Scripts and file faults bring
 * about the failures at chosen points.
 */
#include "engine/web/WebRequest.h"

#include <future>

#include "engine/app/Settings.h"
#include "engine/base/ThreadPool.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/core/Process.h"
#include "support/web/Nginx.h"
#include "support/web/TestServer.h"

using namespace vantor;
using Reply = TestServer::Reply;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class WebRequestTest : public EngineTest {
protected:
    WebRequestTest() { server.Serve("/file", "0123456789"); }

    std::shared_ptr<WebRequest> Finished(std::shared_ptr<WebRequest> request) {
        // The request is returned even if it never finishes, so the caller's own checks still run
        // and add detail to the failure.
        EXPECT_TRUE(world.StepUntil([&] { return request->IsDone(); }));
        return request;
    }
    std::shared_ptr<WebRequest> Fetch(WebOptions options) { return Finished(WebRequest::Send(options)); }
    void AlwaysReply(const Reply& fixed) {
        // The reply is copied into the script, which stays in use after the caller's object may be
        // gone.
        server.SetScript([fixed](const auto&, Reply& reply) { reply = fixed; });
    }

    TestServer server;
    // Needs the server to be built, so this member has to stay below it.
    const std::string url = server.Url("/file");
    const std::string target = world.folder / "out/file";
};

TEST_F(WebRequestTest, GetsBodiesHeadsAndRangesOverOneConnection) {
    const auto whole = Finished(WebRequest::Get(url));
    EXPECT_EQ(whole->Text(), "0123456789");
    EXPECT_EQ(whole->ResponseCode(), 200);
    EXPECT_EQ(whole->ErrorText(), "");

    const auto head = Finished(WebRequest::Head(url));
    EXPECT_EQ(head->ContentLength(), 10);
    EXPECT_EQ(head->Text(), "");

    EXPECT_EQ(Fetch({.url = url, .range = ByteRange{3, 3}})->Text(), "3");
    // Both ends of a range are inclusive. The last byte is 9, so asking up to 10 yields three
    // bytes and is no error.
    EXPECT_EQ(Fetch({.url = url, .range = ByteRange{7, 10}})->Text(), "789");
    EXPECT_EQ(Finished(WebRequest::GetToFile(url, target))->DownloadedBytes(), 10);
    EXPECT_EQ(files::ReadText(target), "0123456789");
    // Connections count from 0, so the latest request still ran over the first one.
    EXPECT_EQ(server.Requests().back().connection, 0);
}

TEST_F(WebRequestTest, ABadAnswerFailsAndLeavesTheOldFileAlone) {
    // Describes the range that each case asks for. Many cases send the right "234" with one other
    // thing wrong, so each check has to work without help from the body.
    const std::map<std::string, std::string> range = {{"Content-Range", "bytes 2-4/10"}};
    const struct {
        const char* what;
        Reply reply;
        WebFailure failure;
    } cases[] = {
        {"error page", {404, "234"}, WebFailure::Status},
        {"empty error", {500}, WebFailure::Status},
        {"range ignored", {200, "234"}, WebFailure::Length},
        {"other range", {206, "234", {{"Content-Range", "bytes 1-3/10"}}}, WebFailure::Length},
        {"part of the range", {206, "23", {{"Content-Range", "bytes 2-3/10"}}}, WebFailure::Length},
        {"short", {206, "23", range}, WebFailure::Length},
        {"long", {206, "2345", range}, WebFailure::Length},
        {"altered", {206, "2x4", range}, WebFailure::Digest},
        {"truncated", {206, "234", range, Reply::Fault::Truncate, 2}, WebFailure::Network},
        {"reset", {206, "234", range, Reply::Fault::Reset}, WebFailure::Network},
        {"redirect to a file", {302, "", {{"Location", "file:///etc/passwd"}}}, WebFailure::Network},
        {"endless redirect", {302, "", {{"Location", url}}}, WebFailure::Network},
    };
    world.folder.Write("out/file", "old");
    for (const auto& [what, reply, failure] : cases) {
        SCOPED_TRACE(what);
        AlwaysReply(reply);
        // The digest is that of "234". For "2x4" the range and length are right, so the digest
        // alone can tell.
        const auto request = Fetch({.url = url,
                                    .savePath = target,
                                    .range = ByteRange{2, 4},
                                    .expectedMd5 = "289DFF07669D7A23DE0EF88D2F7129E7"});
        EXPECT_EQ(request->Failure(), failure) << request->ErrorText();
        EXPECT_NE(request->ErrorText(), "");
        EXPECT_THAT(files::ListBelow(world.folder / "out"), ElementsAre("file"));
        EXPECT_EQ(files::ReadText(target), "old");
    }
}

TEST_F(WebRequestTest, AFullDiskAtAnyWriteFailsItAndLeavesNothing) {
    for (int nth = 1;; ++nth) {
        // Each round lets one more file operation succeed before the disk counts as full from then
        // on.
        FileFaults::FailAt(nth, FileFaults::Lasting::ForGood);
        const auto request = Finished(WebRequest::GetToFile(url, target));
        // Clear tells whether the fault was met. Once nth is beyond the last operation the request
        // has succeeded, and the loop ends with the finished file in place.
        if (!FileFaults::Clear()) break;
        EXPECT_THAT(request->ErrorText(), HasSubstr("Disk full"));
        EXPECT_FALSE(files::Exists(target) || files::Exists(target + ".tmp"));
    }
    EXPECT_EQ(files::ReadText(target), "0123456789");
}

TEST_F(WebRequestTest, ABodyThatOutrunsTheStorageArrivesWhole) {
    std::string body;
    // Counting numbers rarely repeat a stretch, so a lost, doubled or swapped piece would show in
    // the comparison.
    for (int i = 0; body.size() < (8 << 20); ++i) body += std::to_string(i);
    server.Serve("/file", body);
    // With every thread of the pool held, nothing is written.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future();
    for (int i = 0; i < 16; ++i) ThreadPool::Run([released] { released.wait(); });

    const auto request = WebRequest::Send({.url = url, .savePath = target, .stallTimeout = 10});
    EXPECT_TRUE(world.StepUntil([&] { return request->DownloadedBytes() >= (512 << 10); }));
    // Thirty seconds pass, three times the stall limit. Waiting for the storage must not count as
    // a stall, and the download has to pause below 1 MiB instead of filling memory.
    world.Step(30, 1);
    EXPECT_LT(request->DownloadedBytes(), 1 << 20);
    release.set_value();
    EXPECT_EQ(Finished(request)->ErrorText(), "");
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing 8 MiB twice.
    EXPECT_TRUE(files::ReadText(target) == body);
}

TEST_F(WebRequestTest, TimeOutsRunOnTheClockAndAbortEndsAStall) {
    AlwaysReply({200, "0123456789", {}, Reply::Fault::Stall, 4});
    // The first limit covers the request as a whole, the second the time without new data, and the
    // third request has none.
    const auto whole = WebRequest::Get(url, 10);
    const auto stalled = WebRequest::Send({.url = url, .stallTimeout = 10});
    const auto patient = WebRequest::GetToFile(url, target);
    const auto haveBegun = [&] {
        // Each body stalls after 4 bytes, so 8 means that both requests have all they will get.
        return whole->DownloadedBytes() + stalled->DownloadedBytes() == 8 && files::Exists(target + ".tmp");
    };
    ASSERT_TRUE(world.StepUntil(haveBegun));
    // A step of zero seconds lets the requests update without using up their time. Progress is
    // then 4 of 10 bytes.
    world.Step(1, 0);
    EXPECT_FLOAT_EQ(whole->Progress(), 0.4f);

    // Nine seconds are within both limits of 10, and the one that follows reaches them.
    world.Step(9, 1);
    EXPECT_FALSE(whole->IsDone() || stalled->IsDone());
    world.Step(1, 1);
    EXPECT_EQ(Finished(whole)->Failure(), WebFailure::TimedOut);
    EXPECT_EQ(Finished(stalled)->Failure(), WebFailure::TimedOut);

    EXPECT_FALSE(patient->IsDone());
    patient->Abort();
    EXPECT_EQ(Finished(patient)->Failure(), WebFailure::Aborted);
    EXPECT_THAT(files::ListBelow(world.folder / "out"), ElementsAre());
}

TEST_F(WebRequestTest, ReadsLocalFilesUnlessToldNotTo) {
    const std::string path = world.folder.Write("assets/a.txt", "local");
    ASSERT_EQ(Process::Run({"zip", "-r", "app.zip", "assets"}, world.folder.Path()).exitCode, 0);
    // In the last form the slash operator binds first, so the prefix is added to the finished
    // path. The part after "!/" names the entry in the archive.
    for (const std::string& location :
         {path, "file://" + path, "jar:file://" + world.folder / "app.zip!/assets/a.txt"}) {
        EXPECT_EQ(Finished(WebRequest::Get(location))->Text(), "local") << location;
        EXPECT_TRUE(Fetch({.url = location, .isHttpOnly = true})->HasFailed()) << location;
        // No such file exists, and the error has to name the one that was asked for.
        EXPECT_THAT(Finished(WebRequest::Get(location + "x"))->ErrorText(), HasSubstr("a.txtx"));
    }
}

TEST_F(WebRequestTest, HttpsNeedsATrustedCertificateForTheHostAndNeverFallsBackToHttp) {
    world.folder.Write("site/file", "secret");
    // The /down page leads from https back to the plain server, which the last case relies on.
    const Nginx nginx(world.folder / "site", {true, "location /down { return 302 " + url + "; }"});
    const std::string secure = nginx.Url("/file", "localhost");
    EXPECT_THAT(Fetch({secure})->ErrorText(), HasSubstr("certificate"));

    Settings::Override("tls.caFile", nginx.CertificatePath());
    EXPECT_EQ(Fetch({secure})->Text(), "secret");
    // The same server under its address fails, because the certificate is checked against the name
    // in the URL.
    EXPECT_THAT(Fetch({nginx.Url("/file", "127.0.0.1")})->ErrorText(), HasSubstr("host name"));

    server.SetScript([&](const TestServer::Request& request, Reply& reply) {
        // The query names the page to go on to, so "/up?/file" leads to the secure "/file". A
        // plain request for "/file" would still be answered, which gives the count of 0 below its
        // meaning.
        if (request.path != "/file") reply = {302, "", {{"Location", nginx.Url(request.query, "localhost")}}};
    });
    EXPECT_EQ(Fetch({server.Url("/up?/file")})->Url(), secure);
    // The first hop, from http to https, is followed; the second would go back to http and has to
    // end the request before the plain server is asked.
    EXPECT_THAT(Fetch({server.Url("/up?/down")})->ErrorText(), HasSubstr("from https to http"));
    EXPECT_EQ(server.Count("/file"), 0);
}

}  // namespace
