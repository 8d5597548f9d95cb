#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ringlets {

/// A real HTTP server on 127.0.0.1, with a thread of its own. A path that it does not serve gives 404.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;  // without the query
        std::string query;
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
    };
    struct Reply {
        std::string body;
        int status = 200;  // or `kHangUp`
    };
    /// Runs on the server's thread.
    using Handler = std::function<Reply(const Request&)>;

    static constexpr int kHangUp = 0;
    /// An address at which nothing listens.
    static constexpr const char* kDeadUrl = "http://127.0.0.1:1";

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path = "") const;
    /// A path that ends in "*" serves all that begin with it.
    void Serve(const std::string& path, std::string body, int status = 200);
    void Serve(const std::string& path, Handler handler);
    /// What has arrived so far, at paths that begin with `pathStart`.
    std::vector<Request> Requests(const std::string& pathStart = "") const;

private:
    void Run();
    void Converse(int connection);
    Handler Record(const Request& request);

    int listener = -1;
    int port = 0;
    mutable std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<Request> requests;
    std::thread thread;
};

}  // namespace ringlets
