/*
 * Reads the program's arguments into a CommandLine with the CLI11 library. Parse fills in the
 * default data folder, DeclareOptions ties each option to a field of that same object, and parsing
 * then writes through those ties. Help, version and errors all arrive as exceptions, which become
 * an exit status.
 */
#include "app/CommandLine.h"

#include "engine/platform/Application.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace ox
{
namespace
{
constexpr int UsageErrorStatus = 2;

void DeclareOptions(CLI::App& parser, CommandLine& line)
{
    // The callbacks hold a reference to line, so it must outlive the parse.
    const auto readServer = [&line](const std::string& url) {
        line.server = ServerAddress::Parse(url);
        // Thrown inside the callback, this reaches the catch in Parse like the library's own
        // errors.
        if (!line.server)
            throw CLI::ValidationError("--server", "expected http://HOST[:PORT] or https://HOST[:PORT]");
    };
    const auto readLink = [&line](const std::string& link) {
        // A stray word without a scheme is reported as an unexpected argument. Which scheme a link
        // has is not checked here.
        if (link.find("://") == link.npos)
            throw CLI::ExtrasError({link});
        line.deepLink = link;
    };

    parser.set_version_flag("--version", "Oxbrell " + Application::version(), "Print the version and exit");
    // The help text quotes the default folder, so dataDir must be set before the options are
    // declared.
    parser.add_option("--data-dir", line.engine.dataDir, "Keep saves here instead of in " + line.engine.dataDir)
        ->type_name("DIR");
    parser.add_option("--content", line.engine.contentDir, "Read tables, scenes, pictures and sounds from here")
        ->type_name("DIR");
    parser.add_option("--config", line.engine.configFile, "JSON that overrides the content's settings.json")
        ->type_name("FILE");
    parser.add_option_function<std::string>("--server", readServer, "Play on this server instead of the built-in one")
        ->type_name("URL");
    parser.add_option_function<std::string>("link", readLink, "An oxbrell:// link to open")->type_name("URL");
}
} // namespace

CommandLine CommandLine::Parse(int count, const char* const* arguments, std::ostream& out, std::ostream& errors)
{
    CommandLine line{.engine = {.dataDir = Application::DefaultDataDir()}};
    CLI::App parser("Oxbrell: buy, merge and equip heroes who fight by themselves.", "oxbrell");
    DeclareOptions(parser, line);
    try
    {
        parser.parse(count, arguments);
    }
    catch (const CLI::ParseError& stop)
    {
        // exit prints the message and returns 0 for help and version; its various error codes all
        // become 2. The other fields may be only partly filled by then.
        line.exitStatus = parser.exit(stop, out, errors) == 0 ? 0 : UsageErrorStatus;
    }
    return line;
}
} // namespace ox
