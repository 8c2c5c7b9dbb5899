// A loopback account service for trying the sign-in by hand:
//   tillora_account_server [EMAIL PASSWORD]
// prints the address to put in "Deployment/AccountHost" of the settings file and serves on
// 127.0.0.1 until it is ended. The default account is ada@example.com with the password "pw".
#include "cloud/testing/LoopbackAccountCloud.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

namespace {
volatile std::sig_atomic_t g_stop = 0;
void stop(int) { g_stop = 1; }
} // namespace

int main(int argc, char* argv[])
{
    const std::string email = argc > 2 ? argv[1] : "ada@example.com";
    const std::string password = argc > 2 ? argv[2] : "pw";
    cloud::testing::LoopbackAccountCloud cloud;
    cloud.addAccount({email, password,
                      R"({"uuid":"6f1c1d2e-0000-4000-8000-000000000001","email":")" + email +
                          R"(","first_name":"Test","last_name":"User","country":"DE","preferred_language":"en-US",
                          "is_confirmed":true,"is_eum_enabled":true,"default_organization":"3f2504e0-4f89-11d3-9a0c-0305e82c3302"})",
                      42});
    cloud.organizationsJson = R"({"next":null,"results":[{"uuid":"3f2504e0-4f89-11d3-9a0c-0305e82c3302","company_name":"Test Farm"}]})";
    std::signal(SIGINT, stop);
    std::signal(SIGTERM, stop);
    std::printf("%s\n", cloud.baseUrl().c_str());
    std::fflush(stdout);
    while (!g_stop)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}
