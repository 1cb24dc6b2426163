// Lighthouse and its browser launcher, resolved from web/'s own packages for
// the scripts outside web/ (bench/web).
export * as chromeLauncher from "chrome-launcher";
export { default as lighthouse } from "lighthouse";
export { default as desktopConfig } from "lighthouse/core/config/desktop-config.js";
