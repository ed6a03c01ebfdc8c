// A real HTTP server on loopback, which lasts as long as this object.
#pragma once

#include <atomic>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <unistd.h>

class WebServer {
public:
    static std::string Answer(std::string_view body, std::string_view status = "200 OK") {
        return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                           body.size(), body);
    }

    // It gives every request that answer. Without one it takes connections and stays silent.
    explicit WebServer(std::optional<std::string> answer) {
        // A proxy that the machine names must not see the tests' requests.
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof place;
        auto* any = reinterpret_cast<sockaddr*>(&place);
        if (bind(listener, any, size) || listen(listener, 4) || getsockname(listener, any, &size)) {
            throw std::runtime_error("no port on loopback");
        }
        port = ntohs(place.sin_port);
        if (answer) thread = std::jthread([this, text = *answer] { Serve(text); });
    }

    ~WebServer() {
        shutdown(listener, SHUT_RDWR);
        thread = {};
        close(listener);
    }

    std::string Address() const { return fmt::format("http://127.0.0.1:{}/record.json", port); }
    int Requests() const { return requests; }

private:
    void Serve(const std::string& answer) {
        for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
            std::string request;
            for (char letter; !request.ends_with("\r\n\r\n") && read(client, &letter, 1) == 1;)
                request += letter;
            ++requests;
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    std::atomic<int> requests = 0;
    std::jthread thread;
};
