= keeper 11

= voices
+ outline: 想聽下一個樂章？那就別把視線移開。
+ delighted: 等等，這和說好的不一樣。該臉紅的是妳才對。

= outline 愛捉弄人的小提琴家
@bg ballroom @bgm festival @fx sparkles
夜裡十一點，舞會最捨不得結束的時刻，屬於他的琴聲。
@cut violin
雷米/wink/note: 我愛妳。——別緊張，這句我今晚說了九次，包括對一隻貓。
雷米/sad: 真心話？那種東西說出口，曲子不就結束了嗎。
他的每一首曲子，都少了最後一個音。

= chapter 未完成的小夜曲
+ preview: 雷米從不把曲子拉完。他和妳打賭：能分辨他哪一句是真話，就算妳贏。
+ voice: 想我了嗎？說謊也可以喔。
+ gifts: ticket_3
+ sequel: 一首曲子結束之後，他第一次寫起了下一首。雷米的故事，未完待續。

= ticket 一場賭局
@bg ballroom @bgm festival
@title 第一話 | 未完成的小夜曲
雷米/smile/in-right: 我的節拍器病了。病因是太想見妳。
我打開一看，裡面塞著一顆櫻桃。
雷米/laugh/note: 被發現了。那來打個賭吧？我每天說一百句話，只有一句是真的。
雷米/wink: 三天之內找出來，我就答應妳任何事。
他不知道，修鐘師的耳朵，連半拍的誤差都聽得見。

= ticket 九十九句謊話
@bg street_night @bgm daily
雷米/smile: 我是流亡的王子。我怕高。我從來不吃甜食。
每一句都流暢得像樂譜，拍子分毫不差。
? 雷米/wink/zoom-in: 還有，妳今晚真美。這句呢？
* 你也是。這句是真的。 | 4 4
  雷米/shy/startle: ……犯規。誰准妳反擊的？
* 你嘴角有鮮奶油。 | 1 4
  雷米/laugh: 哎呀，王子的祕密少了一個。
道別時，他隨口說了句「真不想天亮」。那一句，慢了半拍。

= ticket 最後一個音
@bg ballroom @filter dark @bgm night @cut violin left
第二晚，我提早到了。空無一人的舞廳裡，他正獨自拉著小夜曲。
那不是平常華麗的琴聲。很樸素，很溫柔，一路走向結尾——
@bgm stop
琴弓停在半空。
雷米/serious: 偷聽可是要收費的。
我: 為什麼不拉完？
雷米/smile/zoom-out: 因為忘了譜呀。
拍子很準。所以，是謊話。

= ticket 慢了半拍
@bg rooftop_night @bgm sorrow @se wind
我: 「真不想天亮。」你說真話的時候，會慢半拍。
雷米/surprised: ……真是可怕的耳朵。
雷米/sad: 十一點是散場的時刻。曲子一結束，大家就回家了。一百年，我都是留下來的那個。
? 雷米/sad: 妳贏了。想要我做什麼？
* 拉完它。我不會走。 | 4 1
  雷米/shy: 這種話，要是騙我的，我可是會哭的。
* 今晚換我送你回家。 | 1 4
  雷米/laugh: 哈……我還是第一次，當被送的那一個。
他把琴架上肩。我看見琴弓的尖端，微微發著抖。

= ticket 安可
@bg rooftop_night @bgm romance @fx fireflies
小夜曲流過沉睡的屋頂。最後一個音，又長又輕，融進了夜色裡。
他閉著眼睛，遲遲不敢睜開。
我: 安可。
雷米/surprised: ……妳還在。
雷米/wink: 先聲明，我可一點都沒有感動。
雷米/shy/heart: 還有……我好像，有點喜歡妳。
這一句，整整慢了一拍。
