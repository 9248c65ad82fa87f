-- The federation tests' own resolver: the servers' domains lead to
-- addresses and ports on loopback named in the configuration, e.g.
--   test_hosts = { ["elders.test"] = "127.0.0.3:41002" }
-- rather than to DNS, which knows nothing of them.
module:set_global();

local basic = require "net.resolvers.basic";
local service = require "net.resolvers.service";

local hosts = module:get_option("test_hosts", {});
local through_dns = service.new;

function service.new(hostname, service_name, conn_type, extra)
	local target = hosts[hostname];
	if not target then
		return through_dns(hostname, service_name, conn_type, extra);
	end
	if service_name ~= "xmpp-server" then
		-- Nobody listens for direct TLS.
		return { next = function(_, cb) cb(nil); end };
	end
	local address, port = target:match("^(.+):(%d+)$");
	return basic.new(address, tonumber(port), conn_type, extra);
end
