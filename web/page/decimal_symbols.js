// The decimal symbol of each language, and of each language-region that
// differs from its language, in the CLDR data 48.0 (ICU 78.2).
// Written by scripts/make-decimal-symbols.mjs.
// TalviraDecimalSymbol("es-MX") is ".", or null for a language not here
// (or with more than a region after it), which the browser's Intl answers.
const TalviraDecimalSymbol = (() => {
  "use strict";
  const symbols = new Map();
  const groups = [{
    ",": "af agq ast bas be bg blo br bua ca cs cv da de dsb dua dyo el eo es et eu ewo ff fi fo fr fur fy gl hr hsb hu hy ia id ie is it jgo jv ka kab kea kgp kkj kl ksf ksh ku ky lb lij lmo ln lo lt lu lv mgh mk mua nb nds nl nmg nn nnh no oc os pl pms prg pt rn ro ru rw sah sc scn se seh sg shi sk sl smn sq sr su sv szl tg tk tok tr tt tzm uk vec vi vmw wae wo yav yrl zgh",
    ".": "ak am as asa ba bem bez bgc bho bm bn bo brx ccp ce ceb cgg chr csw cy dav dje doi dz ebu ee en fil ga gaa gd gsw gu guz gv ha haw he hi ig ii ja jmc kam kde khq ki kln kn ko kok ksb kw kxv lg luo luy mai mas mer mfe mg mi ml mn mni mr ms mt my naq nd ne nqo nso nus nyn om or pa pcm qu raj rof rwk sa saq sat sbp ses shn si sn so st sw syr ta te teo th ti tn to twq tyv ug ur vai vun xh xnr xog yi yo yue zh zu",
    "٫": "ars ckb fa ks lrc mzn ps",
  }, {
    "٫": "ar-BH ar-DJ ar-EG ar-ER ar-IL ar-IQ ar-JO ar-KM ar-KW ar-LB ar-MR ar-OM ar-PS ar-QA ar-SA ar-SD ar-SO ar-SS ar-SY ar-TD ar-YE pa-PK ur-IN uz-AF",
    ",": "ar-DZ ar-LY ar-MA ar-TN en-AT en-BE en-CZ en-DE en-DK en-EE en-ES en-FI en-FR en-GE en-HU en-ID en-IT en-LT en-LV en-NL en-NO en-PL en-PT en-RO en-SE en-SI en-SK en-UA en-ZA ms-BN ms-ID qu-BO sw-CD",
    ".": "de-CH de-LI es-BR es-BZ es-CU es-DO es-GT es-HN es-MX es-NI es-PA es-PE es-PR es-SV es-US es-419 it-CH kk-CN ku-IQ",
  }];
  for (const group of groups) {
    for (const [symbol, tags] of Object.entries(group)) {
      for (const tag of tags.split(" ")) {
        symbols.set(tag, symbol);
      }
    }
  }
  return (language) => {
    const parts = /^([a-z]{2,3})(?:[-_]([a-z]{2}|[0-9]{3}))?$/i.exec(language);
    if (!parts) {
      return null;
    }
    const base = parts[1].toLowerCase();
    const region = parts[2] ? `${base}-${parts[2].toUpperCase()}` : base;
    return symbols.get(region) ?? symbols.get(base) ?? null;
  };
})();
