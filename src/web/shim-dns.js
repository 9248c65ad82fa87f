// A browser has no DNS lookups; the page always names its WebSocket.
export default {};
export function lookup() {
    throw new Error("no DNS in a browser");
}
